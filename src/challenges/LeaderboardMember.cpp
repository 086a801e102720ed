/*
 * Builds, copies and fills the rows of a leaderboard. A hidden template is built once, Draw copies
 * it for each row, RemapReferences ties the copy to its own children, and Set writes the texts,
 * starts the picture download and moves the row to its slot. Later the rank move changes the
 * number, medal and font through SetPlacement and reads the value back from the drawn text with
 * GetPoints. The stored picture address and the placed flag tell OnEnable whether there is a
 * picture to fetch again.
 */
#include "challenges/LeaderboardMember.h"

#include "challenges/LeaderboardRows.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"

#include <charconv>

namespace {

// The 1-based rank as written, in a wider type so that the last int rank still writes.
std::string RankNumber(int placement) { return std::to_string(static_cast<long long>(placement) + 1); }

} // namespace

// Parts that depend on the member's data start hidden, and the row itself is hidden last, so the
// template does not show up on the board; Draw switches each copy on.
platform::GameObject* LeaderboardMember::BuildTemplate(const std::string& name, platform::GameObject* parent) {
    auto* row = ViewBuilder::View(name, parent);
    auto* member = row->AddComponent<LeaderboardMember>();
    if (auto* rect = row->GetComponent<platform::RectTransform>()) rect->SetSizeDelta({600.0f, RowHeight});
    member->_rankImage = ViewBuilder::Picture("Medal", row);
    member->_rankText = ViewBuilder::Label("Rank", row);
    auto* mask = ViewBuilder::Picture("Mask", row);
    member->_mask = mask;
    member->_iconImage = ViewBuilder::View("Picture", mask->gameObject())->AddComponent<platform::RawImage>();
    member->_nameText = ViewBuilder::Label("Name", row);
    member->_daysText = ViewBuilder::Label("Value", row);
    member->_redFrame = ViewBuilder::Picture("Self", row);
    member->_loader = ViewBuilder::View("Loader", row);
    member->_rankImage->gameObject()->SetActive(false);
    member->_redFrame->gameObject()->SetActive(false);
    member->_loader->SetActive(false);
    member->_iconImage->gameObject()->SetActive(false);
    row->SetActive(false);
    return row;
}

LeaderboardMember* LeaderboardMember::Draw(const platform::GameObject& prefab, platform::GameObject* parent,
                                           const LeaderboardRows::Row& row) {
    auto* object = platform::Object::Instantiate(prefab, parent);
    object->SetName(row.Name);
    // An OnEnable run by this activation finds _placed still false and starts no download, so the
    // first one comes from Set below.
    object->SetActive(true);
    auto* member = object->GetComponent<LeaderboardMember>();
    member->Set(row.Name, row.Days, row.Url, row.IsSelf, row.Position, row.Placement, row.Index);
    return member;
}

// Clone copies the fields as they are, so the copy's references still name the template's children
// until they are mapped here. A new Ref to a child must be added to this list, or the copies would
// write to the template.
void LeaderboardMember::RemapReferences(const platform::CloneMap& map) {
    _rankImage = map.Map(_rankImage);
    _rankText = map.Map(_rankText);
    _iconImage = map.Map(_iconImage);
    _mask = map.Map(_mask);
    _nameText = map.Map(_nameText);
    _daysText = map.Map(_daysText);
    _redFrame = map.Map(_redFrame);
    _loader = map.Map(_loader);
}

// The three numbers differ: position is the slot from the top, placement the 0-based rank, which
// tied rows share, and index the back end's rank, with 0 for an unranked user and -1 for the gap
// row.
void LeaderboardMember::Set(const std::string& name, const std::string& days, const std::string& url, bool isSelf,
                            int position, int placement, int index) {
    if (auto* text = _nameText.Get()) text->SetText(name);
    if (auto* text = _daysText.Get()) text->SetText(days);
    // An unranked user has index 0 and gets no number. The gap row does get one here, which the
    // branch for GapText below replaces with "...", so that branch must stay after this line.
    if (index != 0)
        if (auto* text = _rankText.Get()) text->SetText(RankNumber(placement));
    auto* icon = _iconImage.Get();
    if (url.empty()) {
        if (icon) icon->gameObject()->SetActive(false);
    } else if (url == LeaderboardRows::GapText) {
        if (auto* text = _rankText.Get()) text->SetText(LeaderboardRows::GapText);
        if (icon) icon->gameObject()->SetActive(false);
        _iconUrl = url;
    } else {
        _iconUrl = url;
        StartCoroutine(DownloadUserImage(url));
    }
    // The placement alone is not enough. With one ranked member and an unranked user, the gap row
    // has placement 1 and the user placement 2, and only the url and index tests keep medals off
    // them. A member without a rank has -1 and fails the range test.
    if (placement <= 2 && placement >= 0 && url != LeaderboardRows::GapText && index != 0) {
        ShowMedal(placement);
        BoldName();
    }
    if (auto* frame = _redFrame.Get()) frame->gameObject()->SetActive(isSelf);
    _placement = placement;

    // Copied at the template's place; each slot lies one row lower.
    platform::Transform* transform = gameObject()->transform();
    glm::vec3 local = transform->localPosition();
    float height = RowHeight;
    if (auto* rect = gameObject()->GetComponent<platform::RectTransform>(); rect && rect->sizeDelta().y > 0.0f)
        height = rect->sizeDelta().y;
    // With rows 60 high, slot 0 lies 60 below the template's place and slot 2 lies 180 below. The
    // offset is added to the row's present position, so a second Set on the same row would push it
    // down again.
    local.y -= static_cast<float>(position + 1) * height;
    if (isSelf) local.z += SelfDepth;
    transform->SetLocalPosition(local);
    _placed = true;
}

void LeaderboardMember::ShowMedal(int placement) {
    if (auto* medal = _rankImage.Get()) {
        // MedalSprites has three entries and the index is not checked here; both callers make sure
        // that placement is 0 to 2.
        medal->SetSpriteName(MedalSprites[static_cast<std::size_t>(placement)]);
        medal->gameObject()->SetActive(true);
    }
}

void LeaderboardMember::SetPlacement(int placement) {
    // The gap row reports -1 and keeps its "..." and its look, yet its placement is still stored
    // below, because the rank move swaps placements with whichever row it passes.
    if (GetPoints() != -1) {
        if (auto* text = _rankText.Get()) text->SetText(RankNumber(placement));
        if (placement >= 0 && placement < 3) {
            ShowMedal(placement);
            BoldName();
        } else {
            // A row pushed out of the first three, say from placement 2 to 3, has to lose the
            // medal and the bold font it was given earlier.
            if (auto* medal = _rankImage.Get()) medal->gameObject()->SetActive(false);
            RegularName();
        }
    }
    _placement = placement;
}

// The drawn text is the only place where the row keeps its value. Text that does not start with a
// number, or a number too large for an int, leaves points at 0, as does a missing label.
int LeaderboardMember::GetPoints() const {
    const auto* text = _daysText.Get();
    if (!text) return 0;
    const std::string& value = text->text();
    if (value == LeaderboardRows::GapText) return -1;
    int points = 0;
    std::from_chars(value.data(), value.data() + value.size(), points);
    return points;
}

float LeaderboardMember::GetYPosition() const { return gameObject()->transform()->localPosition().y; }

void LeaderboardMember::SetFonts(const std::string& font, bool bold) {
    for (auto* text : {_nameText.Get(), _daysText.Get()}) {
        if (!text) continue;
        text->SetFont(font);
        text->SetBold(bold);
    }
}

void LeaderboardMember::BoldName() { SetFonts(BoldFont, true); }
void LeaderboardMember::RegularName() { SetFonts(RegularFont, false); }

void LeaderboardMember::OnEnable() {
    // A board shown again fetches its pictures again.
    if (_placed && !_iconUrl.empty() && _iconUrl != LeaderboardRows::GapText) StartCoroutine(DownloadUserImage(_iconUrl));
}

// The address is taken by value because the coroutine goes on after the caller's string may be
// gone, for example the row data passed to Draw.
platform::Coroutine LeaderboardMember::DownloadUserImage(std::string url) {
    if (url != LeaderboardRows::GapText)
        if (auto* loader = _loader.Get()) loader->SetActive(true);
    if (auto* icon = _iconImage.Get()) icon->gameObject()->SetActive(false);
    auto request = platform::WebRequest::GetPicture(url);
    co_await request;
    if (request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid()) co_return;
    // The reference is read again after the wait, since the picture object may have been destroyed
    // while the request was running.
    auto* icon = _iconImage.Get();
    if (!icon) co_return;
    if (auto* mask = _mask.Get()) mask->SetEnabled(true);
    icon->gameObject()->SetActive(true);
    if (auto* loader = _loader.Get()) loader->SetActive(false);
    auto picture = std::make_shared<platform::Picture>(request->PictureResult());
    icon->SetTexture(picture);
    if (auto* rect = icon->GetComponent<platform::RectTransform>())
        rect->SetSizeDelta({static_cast<float>(picture->Width) - 2.0f, static_cast<float>(picture->Height) - 2.0f});
    RawImageExtensions::CropImage(*icon, 0.0f);
}
