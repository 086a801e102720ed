/*
 * Builds the inbox row's object tree once as a hidden template, then fills copies of it with
 * notices. The tree is tied together by child names: Build gives them, and Part looks them up
 * again on each fill. Set stores the notice's values for later taps, shows or hides the parts and
 * starts the picture downloads. Rows are reused while downloads are still running, so the
 * remembered addresses decide whether a finished picture still belongs to the row.
 */
#include "challenges/AppNotificationItemView.h"

#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "shell/helpers/RawImageExtensions.h"
#include "shell/screens/ViewBuilder.h"

#include <algorithm>

namespace {

// Names numbered parts, so Indexed("Icon", 2) is "Icon2". Build and the lookups must use the same
// base names.
std::string Indexed(const std::string& name, int index) { return name + std::to_string(index); }

// The picture is a child of the frame, so it can later be resized to its texture while the frame
// stays 100 by 100. The frame is returned, and the picture is found by its name.
platform::GameObject* PictureFrame(const std::string& name, const std::string& picture, platform::GameObject* parent) {
    platform::GameObject* frame = ViewBuilder::View(name, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(frame->transform())) rect->SetSizeDelta({100.0f, 100.0f});
    ViewBuilder::View(picture, frame)->AddComponent<platform::RawImage>();
    return frame;
}

} // namespace

AppNotificationItemView* AppNotificationItemView::Build(const std::string& name, platform::GameObject* parent) {
    platform::GameObject* row = ViewBuilder::View(name, parent);
    if (auto* rect = dynamic_cast<platform::RectTransform*>(row->transform())) rect->SetSizeDelta({1000.0f, 125.0f});
    row->AddComponent<platform::Image>();
    row->AddComponent<platform::Button>();
    ViewBuilder::Label(HeaderName, row);
    ViewBuilder::Label(DescriptionName, row);
    ViewBuilder::BouncyButton(AcceptName, row);
    ViewBuilder::BouncyButton(RejectName, row);
    PictureFrame("UserFrame", UserPictureName, row);
    ViewBuilder::Picture(LoaderName, row);
    PictureFrame(ChallengerFrameName, ChallengerPictureName, row);
    platform::GameObject* group = ViewBuilder::View(GroupName, row);
    // Makes Frame0 to Frame3, each with its Icon, and a spinner beside each frame. They sit under
    // the group object, so hiding that hides them all.
    for (int i = 0; i < GroupPictures; ++i) {
        PictureFrame(Indexed("Frame", i), Indexed("Icon", i), group);
        ViewBuilder::Picture(Indexed(LoaderName, i), group);
    }
    platform::GameObject* more = ViewBuilder::View(MoreName, group);
    ViewBuilder::Label(MoreLabelName, more);
    ViewBuilder::Picture(NewName, row);
    auto* view = row->AddComponent<AppNotificationItemView>();
    view->SetCellIdentifier(name);
    // The template itself stays hidden; whoever takes a copy has to activate it.
    row->SetActive(false);
    return view;
}

void AppNotificationItemView::Wire() {
    // Wired on every fill: a copy of the template must not keep the template's listeners.
    platform::Ref<AppNotificationItemView> self(this);
    auto wire = [](platform::Button* button, std::function<void()> action) {
        if (!button) return;
        // A reused row is wired again on each fill; without this one tap would run the action once
        // per fill.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    };
    // The listeners hold a checked reference instead of a bare pointer, so a tap after the view is
    // gone does nothing.
    wire(GetComponent<platform::Button>(), [self] {
        if (self) self->Redirect();
    });
    if (auto* part = Part(AcceptName)) wire(part->GetComponent<platform::Button>(), [self] {
            if (self) self->Accept();
        });
    if (auto* part = Part(RejectName)) wire(part->GetComponent<platform::Button>(), [self] {
            if (self) self->Reject();
        });
}

platform::GameObject* AppNotificationItemView::Part(const std::string& name) const {
    return gameObject()->FindChild(name);
}

void AppNotificationItemView::SetShown(const std::string& name, bool shown) const {
    if (auto* part = Part(name)) part->SetActive(shown);
}

// A row for one user has a single spinner and ignores the index, while a group row has one per
// picture, such as "Loader2". The choice rests on _groupChallenge, so Set must store that before
// it requests pictures.
platform::GameObject* AppNotificationItemView::Spinner(int index) const {
    return Part(_groupChallenge ? Indexed(LoaderName, index) : LoaderName);
}

platform::RawImage* AppNotificationItemView::ChallengerPicture() const {
    auto* part = Part(ChallengerPictureName);
    return part ? part->GetComponent<platform::RawImage>() : nullptr;
}

platform::RawImage* AppNotificationItemView::UserPicture() const {
    auto* part = Part(UserPictureName);
    return part ? part->GetComponent<platform::RawImage>() : nullptr;
}

platform::RawImage* AppNotificationItemView::GroupPicture(int index) const {
    auto* part = Part(Indexed("Icon", index));
    return part ? part->GetComponent<platform::RawImage>() : nullptr;
}

void AppNotificationItemView::Set(const AppNotificationItem& item) {
    gameObject()->SetName(RowPrefix + std::to_string(item.Id));
    Wire();
    // A download that finds its row refilled ends without touching its spinner, so spinners left
    // on by the previous notice are cleared here.
    SetShown(LoaderName, false);
    for (int i = 0; i < GroupPictures; ++i) SetShown(Indexed(LoaderName, i), false);

    // Kept because a tap comes long after the fill: Redirect, Accept and Reject pass these on.
    _challengeId = item.ChallengeId;
    _notificationId = item.Id;
    _groupChallenge = item.GroupChallenge;
    _notificationType = item.NotificationType;
    _opponentEmail = item.MemberEmail;
    _opponentPhone = item.MemberPhone;
    _opponentName = item.MemberName;
    _isLeaderboard = item.IsLeaderboard;
    _leaderboardType = item.LeaderboardType;
    _leaderboardPeriod = item.LeaderboardPeriod;
    if (auto* part = Part(HeaderName)) part->GetComponent<platform::Text>()->SetText(item.Title);
    if (auto* part = Part(DescriptionName)) part->GetComponent<platform::Text>()->SetText(item.Description);

    SetShown(NewName, item.IsRead == 0);
    // The inbox answers no invitation itself.
    SetShown(AcceptName, false);
    SetShown(RejectName, false);
    SetShown("UserFrame", !item.GroupChallenge);
    SetShown(GroupName, item.GroupChallenge);

    // Stored before the request, since Co_Picture compares its own address with this one. An empty
    // address also makes a late picture of the previous notice drop out.
    _challengerUrl = item.Challenger_Pic;
    SetShown(ChallengerFrameName, !item.Challenger_Pic.empty());
    if (!item.Challenger_Pic.empty()) GetIconImage(item.Challenger_Pic, ChallengerPicture());

    // Emptying the list disowns the previous notice's downloads. Each address is then added before
    // its picture is requested, so that position i in the list matches picture i.
    _urls.clear();
    if (!item.GroupChallenge) {
        _urls.push_back(item.ProfileUrl);
        GetIconImage(item.ProfileUrl, UserPicture(), 0);
        return;
    }
    const int count = static_cast<int>(item.GroupMemberUrls.size());
    SetShown(MoreName, count > GroupPictures);
    if (auto* part = Part(MoreLabelName)) part->GetComponent<platform::Text>()->SetText(std::to_string(count - 3));
    // Six members give four downloads and two give two; addresses past the fourth are not
    // remembered.
    for (int i = 0; i < std::min(count, GroupPictures); ++i) {
        _urls.push_back(item.GroupMemberUrls[static_cast<size_t>(i)]);
        GetIconImage(item.GroupMemberUrls[static_cast<size_t>(i)], GroupPicture(i), i);
    }
}

void AppNotificationItemView::GetIconImage(const std::string& url, platform::RawImage* image) {
    if (!image) return;
    image->gameObject()->SetActive(false);
    // Index -1 marks the second picture, which has no spinner and is checked against
    // _challengerUrl rather than _urls.
    StartCoroutine(Co_Picture(url, image, -1));
}

void AppNotificationItemView::GetIconImage(const std::string& url, platform::RawImage* image, int index) {
    if (!image) return;
    if (auto* spinner = Spinner(index)) spinner->SetActive(true);
    // Hidden until its download succeeds, so a reused row does not show the previous user's
    // picture meanwhile.
    image->gameObject()->SetActive(false);
    StartCoroutine(Co_Picture(url, image, index));
}

// The address is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the wait. The image is held through a Ref for the same reason, as
// it may be destroyed during the download.
platform::Coroutine AppNotificationItemView::Co_Picture(std::string url, platform::RawImage* image, int index) {
    platform::Ref<platform::RawImage> target(image);
    // An empty address sends no request but still runs through the checks below, which turn its
    // spinner off.
    const bool failed = url.empty();
    std::shared_ptr<platform::WebRequest> request;
    if (!failed) {
        request = platform::WebRequest::GetPicture(url);
        co_await request;
    }
    // The cell may show another row by now (a fast scroll refills it): that row's pictures win.
    if (index < 0) {
        if (_challengerUrl != url) co_return;
    } else if (index >= static_cast<int>(_urls.size()) || _urls[static_cast<size_t>(index)] != url) {
        // The new row may have fewer pictures, so the index is checked before the lookup: picture
        // 3 of a group is out of range once the cell shows a single user. The spinner now belongs
        // to the new row and is left alone.
        co_return;
    }
    // Done before the result is examined, so a failed download stops spinning too.
    if (index >= 0)
        if (auto* spinner = Spinner(index)) spinner->SetActive(false);
    auto* picture = target.Get();
    // The order matters: without an address request is null, and testing failed first keeps it
    // from being dereferenced. On failure the picture stays hidden.
    if (!picture || failed || request->Error() != platform::WebRequestError::None || !request->PictureResult().IsValid())
        co_return;
    auto texture = std::make_shared<platform::Picture>(request->PictureResult());
    picture->gameObject()->SetActive(true);
    picture->SetTexture(texture);
    // The picture takes the texture's own size, so a 640 by 480 texture makes it 640 by 480,
    // before CropImage runs.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(picture->transform()))
        rect->SetSizeDelta({static_cast<float>(texture->Width), static_cast<float>(texture->Height)});
    RawImageExtensions::CropImage(*picture, 0.0f);
}

// Passes on the values of the latest Set; without a listener the tap has no effect.
void AppNotificationItemView::Redirect() {
    if (Redirected)
        Redirected(_notificationType, _opponentEmail, _opponentPhone, _opponentName, _isLeaderboard, _leaderboardType,
                   _leaderboardPeriod);
}

void AppNotificationItemView::Accept() {
    if (Accepted) Accepted(_challengeId, _notificationId, _groupChallenge);
}

void AppNotificationItemView::Reject() {
    if (Rejected) Rejected(_challengeId, _notificationId, _groupChallenge);
}
