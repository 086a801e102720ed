/*
 * Builds two image layers and animates them with one endless coroutine that steps fill amounts at
 * fixed intervals. OnEnable and StartAnimation share the _loop handle and stop the old routine
 * before starting another, so two loops never compete for the same images.
 */
#include "shell/startup/NewLoader.h"

#include "platform/runtime/WaitForSeconds.h"
#include "shell/screens/ViewBuilder.h"

namespace {

NewLoader::Layer MakeLayer(const std::string& name, platform::GameObject* parent) {
    NewLoader::Layer layer;
    auto* container = ViewBuilder::View(name, parent);
    layer.Container = container;
    for (auto [slot, part] : {std::pair{&layer.Main, "Main"}, std::pair{&layer.Second, "Second"}}) {
        auto* image = ViewBuilder::Picture(part, container);
        image->SetType(platform::Image::Type::Filled);
        *slot = image;
    }
    return layer;
}

// An image that no longer exists is skipped, so the loop can go on without it.
void Fill(const platform::Ref<platform::Image>& image, float amount) {
    if (auto* i = image.Get()) i->SetFillAmount(amount);
}

} // namespace

NewLoader* NewLoader::Build(platform::GameObject& object) {
    auto* loader = object.AddComponent<NewLoader>();
    loader->_white = MakeLayer("White", &object);
    loader->_black = MakeLayer("Black", &object);
    return loader;
}

void NewLoader::OnEnable() {
    StopCoroutine(_loop);
    _loop = StartCoroutine(Co_Loop(true));
}

void NewLoader::StartAnimation() {
    StopAnimation();
    Fill(_black.Main, 1.0f);
    Fill(_black.Second, 1.0f);
    Fill(_white.Main, 0.0f);
    Fill(_white.Second, 0.0f);
    _loop = StartCoroutine(Co_Loop(true));
}

void NewLoader::StopAnimation() { StopCoroutine(_loop); }

platform::Coroutine NewLoader::Co_Loop(bool white) {
    // One routine alternates the two layers for as long as it runs.
    for (;; white = !white) {
        const Layer& layer = white ? _white : _black;
        // The wait comes before the layer is raised, so the other layer's last fill of 0.9 stays
        // visible for one period. A pass has four waits: at the default 0.1 s it takes about 0.4
        // s, and both layers together about 0.8 s.
        co_await platform::WaitForSeconds(_period);
        if (auto* container = layer.Container.Get()) container->SetAsLastSibling();
        Fill(layer.Second, 0.1f);
        Fill(layer.Main, 0.2f);
        co_await platform::WaitForSeconds(_period);
        Fill(layer.Main, 0.4f);
        co_await platform::WaitForSeconds(_period);
        Fill(layer.Main, 0.7f);
        co_await platform::WaitForSeconds(_period);
        Fill(layer.Main, 0.9f);
    }
}
