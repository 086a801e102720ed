/*
 * Runs one cloud on two independent tween loops: Cross restarts itself after each crossing, while
 * BobUp and BobDown hand over to each other. StartAnimation kills the running tweens, puts the
 * cloud back at its start and begins both loops after a delay. The callbacks hold a Ref and check
 * it, since the component may be gone when they run.
 */
#include "home/CloudAnimation.h"

#include "platform/runtime/CloneMap.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Tween.h"

void CloudAnimation::RemapReferences(const platform::CloneMap& map) { _cloudAnchor = map.Map(_cloudAnchor); }

float CloudAnimation::AnchorX() const {
    auto* anchor = _cloudAnchor.Get();
    return anchor ? anchor->localPosition().x : transform()->localPosition().x;
}

void CloudAnimation::StartAnimation() {
    platform::Transform* cloud = transform();
    gameObject()->SetActive(false);
    platform::Tween::Kill(cloud);
    glm::vec3 position = cloud->localPosition();
    if (!_restKnown) {
        _restKnown = true;
        _restY = position.y;
    }
    position.x = AnchorX();
    position.y = _restY;
    cloud->SetLocalPosition(position);

    platform::Ref<CloudAnimation> self(this);
    // The call has the cloud as its target, so the Kill above also drops a start that is still
    // waiting.
    platform::Tween::DelayedCall(_offset, [self] {
        if (!self) return;
        self->gameObject()->SetActive(true);
        platform::Transform* moved = self->transform();
        // Half a bob in half the time, so that the full bobs swing evenly about the rest height:
        // from 200 with the default 100, up to 250, then down to 150 and back to 250.
        platform::Tween::LocalMoveY(moved, moved->localPosition().y + self->_intensity * 0.5f, self->_duration * 0.5f)
            .OnComplete([self] {
                if (self) self->BobDown();
            });
        self->Cross();
    }).SetTarget(cloud);
}

void CloudAnimation::BobDown() {
    platform::Transform* cloud = transform();
    platform::Ref<CloudAnimation> self(this);
    platform::Tween::LocalMoveY(cloud, cloud->localPosition().y - _intensity, _duration).OnComplete([self] {
        if (self) self->BobUp();
    });
}

void CloudAnimation::BobUp() {
    platform::Transform* cloud = transform();
    platform::Ref<CloudAnimation> self(this);
    platform::Tween::LocalMoveY(cloud, cloud->localPosition().y + _intensity, _duration).OnComplete([self] {
        if (self) self->BobDown();
    });
}

void CloudAnimation::Cross() {
    platform::Ref<CloudAnimation> self(this);
    platform::Tween::LocalMoveX(transform(), -AnchorX(), _leftDuration).OnComplete([self] {
        if (!self) return;
        platform::Transform* cloud = self->transform();
        // The jump back is made while the cloud is inactive. Only x is reset; y belongs to the
        // bob.
        self->gameObject()->SetActive(false);
        glm::vec3 position = cloud->localPosition();
        position.x = self->AnchorX();
        cloud->SetLocalPosition(position);
        self->gameObject()->SetActive(true);
        self->Cross();
    });
}
