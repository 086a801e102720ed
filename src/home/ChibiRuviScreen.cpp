/*
 * Plays guide flows as a small state machine driven by coroutines. Show picks a flow and starts
 * Co_PlayPhrase, which sets up the views, waits, then moves phr on and enables the Next button. A
 * tap or Co_Advance enters OnNextClicked, which stops what is running and either plays the phrase
 * at phr or ends the flow. Ending stores the flow's id if the phrase asked for that, hides the
 * overlay and removes the flow from the shared list, before control passes to an opener's callback
 * or to the challenge list. If no flow fits, Co_CloseEmpty closes the overlay.
 */
#include "home/ChibiRuviScreen.h"

#include "backend/ChallengeData.h"
#include "backend/ChibiRuviHandler.h"
#include "backend/IAnalyticsEvents.h"
#include "backend/ProfileData.h"
#include "home/BallonAnimation.h"
#include "home/ChibiRuviLoad.h"
#include "home/model/HomeState.h"
#include "platform/anim/Animator.h"
#include "platform/base/JsonNode.h"
#include "platform/base/Log.h"
#include "platform/base/Url.h"
#include "platform/locale/Localization.h"
#include "platform/media/AudioSource.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NextFrame.h"
#include "platform/runtime/RectTransform.h"
#include "platform/runtime/WaitForSeconds.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "platform/wiring/DiContainer.h"
#include "shell/screens/ViewBuilder.h"
#include "shell/model/CloudFolders.h"
#include "shell/model/Languages.h"
#include "shell/model/Strings.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace {

// Strict parse: blanks and tabs at the ends are dropped, then the whole rest must be one integer
// in range. " 12 " gives 12; "12a", "+5", an empty text and an overflowing number give none.
std::optional<int> ReadInt(std::string text) {
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

platform::GameObject* Spot(const std::string& name, platform::GameObject* parent, glm::vec3 at) {
    auto* spot = ViewBuilder::View(name, parent);
    spot->transform()->SetLocalPosition(at);
    return spot;
}

platform::Button* PlainButton(const std::string& name, platform::GameObject* parent) {
    auto* object = ViewBuilder::View(name, parent);
    auto* face = object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    // The image on the same object serves as the button's target graphic, so it has to be added
    // before this call.
    button->SetTargetGraphic(face);
    ViewBuilder::Label("Label", object);
    return button;
}

} // namespace

// ---- the stored list of flows not to show again ----

ChibiRuviScreen::FlowList ChibiRuviScreen::FlowList::Load(const std::string& email) {
    FlowList flows;
    const std::string key = Strings::UserKey(Strings::ChibiRuviOnNextLogin, email);
    if (!platform::PlayerPrefs::HasKey(key)) return flows;
    const platform::JsonNode stored = platform::JsonNode::Parse(platform::PlayerPrefs::GetString(key));
    // Anything stored that is not a JSON object counts as no list, so the user is treated as
    // having dismissed nothing.
    if (!stored.IsObject()) return flows;
    for (const platform::JsonNode& id : stored["list"].Elements()) flows.list.push_back(id.AsInt());
    return flows;
}

void ChibiRuviScreen::FlowList::Save(const std::string& email) const {
    std::ostringstream json;
    json << "{\"list\":[";
    // The comma goes before each id but the first: ids 3 and 8 give {"list":[3,8]}, and no ids
    // give {"list":[]}.
    for (std::size_t i = 0; i < list.size(); ++i) json << (i ? "," : "") << list[i];
    json << "]}";
    platform::PlayerPrefs::SetString(Strings::UserKey(Strings::ChibiRuviOnNextLogin, email), json.str());
}

bool ChibiRuviScreen::FlowList::Contains(int id) const {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// ---- phrase values ----

float ChibiRuviScreen::BalloonHeight(const std::string& mouth) {
    static const std::pair<const char*, float> heights[] = {
        {"ChibiRuvi_MouthClosed", 87.7f}, {"ChibiRuvi_MouthNormal", 179.0f},  {"ChibiRuvi_MouthOpen", 73.5f},
        {"ChibiRuvi_MouthSemiOpen", 66.0f}, {"ChibiRuvi_PopUpRuvi_03", 90.0f}, {"ChibiRuvi_PopUpRuvi_05", 6.0f},
        {"ChibiRuvi_SmileMore", 6.0f}};
    for (const auto& [name, y] : heights)
        if (mouth == name) return y;
    // Names must match exactly; a picture not in the table puts the balloon at height 0.
    return 0.0f;
}

std::string ChibiRuviScreen::OptionLabel(const std::string& optBtnTxt) {
    // The comparison is exact, including case: "skip tour" is translated, while "Skip Tour" falls
    // through and is shown as received.
    if (optBtnTxt == "skip tour") return platform::Localization::Get("ChibiRuvi/SkipTour");
    if (optBtnTxt == "Exit Tour") return platform::Localization::Get("ChibiRuvi/ExitTour");
    if (optBtnTxt == "Create a Group Challenge")
        return platform::Localization::Get("GroupChallengeCreate/Create a Group Challenge");
    return optBtnTxt;
}

ChibiRuviScreen::Backdrop ChibiRuviScreen::BackdropFor(const std::string& background) {
    Backdrop backdrop;
    if (background == "None") {
        backdrop.Shown = false;
        backdrop.Color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
        return backdrop;
    }
    if (background.empty()) return backdrop;
    std::vector<std::string> parts;
    std::stringstream split(background);
    for (std::string part; std::getline(split, part, ',');) parts.push_back(part);
    // A text without a comma is a picture name, so "Beach" becomes "ChibiRuvi/Beach". The comma is
    // tested as well because "12," also splits into a single part, yet is a broken colour and must
    // end up grey.
    if (parts.size() <= 1 && background.find(',') == std::string::npos) {
        backdrop.Picture = "ChibiRuvi/" + background;
        backdrop.Color = glm::vec4(1.0f);
        return backdrop;
    }
    if (parts.size() < 4) return backdrop; // too few numbers: the grey backdrop
    glm::vec4 color;
    for (int i = 0; i < 4; ++i) {
        const auto value = ReadInt(parts[i]);
        if (!value) return backdrop; // not a number: the grey backdrop
        // Only the low eight bits count, so 300 becomes 44. "255,0,0,255" gives opaque red. The
        // result goes into a local colour first, so that a bad third number cannot leave the
        // backdrop half changed; parts after the fourth are ignored.
        color[i] = static_cast<float>(*value & 0xFF) / 255.0f;
    }
    backdrop.Color = color;
    return backdrop;
}

int ChibiRuviScreen::RepeatFlag(const std::string& repeatOnNextLogin) {
    // "1" gives 1, while "true" or an empty text gives 0. RecordShown stores a flow only for
    // exactly 1.
    return ReadInt(repeatOnNextLogin).value_or(0);
}

// ---- views ----

ChibiRuviScreen* ChibiRuviScreen::Build(platform::GameObject& view) {
    auto* screen = view.AddComponent<ChibiRuviScreen>();
    screen->_chibiRuviBg = ViewBuilder::Picture(BackgroundName, &view);
    auto* stage = ViewBuilder::View(StageName, &view);
    screen->_originLeft = Spot("OriginLeft", stage, {-600.0f, -300.0f, 0.0f});
    screen->_originRight = Spot("OriginRight", stage, {600.0f, -300.0f, 0.0f});
    for (int i = 0; i < StandingPoints; ++i) {
        // Gives x of 160, 260 and 360, negated on the left side. Point 0 is therefore nearest the
        // middle and the last one nearest the origin at 600. A phrase picks its point by this
        // index, so the order matters.
        const float x = 160.0f + 100.0f * static_cast<float>(i);
        screen->_pointLeft.emplace_back(Spot("PointLeft" + std::to_string(i), stage, {-x, -300.0f, 0.0f}));
        screen->_pointRight.emplace_back(Spot("PointRight" + std::to_string(i), stage, {x, -300.0f, 0.0f}));
    }
    screen->_chibiRuvi = ViewBuilder::View(CoachName, stage);
    screen->_chibiRuviFull = ViewBuilder::Picture(CoachPictureName, screen->_chibiRuvi.Get());
    screen->_chibiRuviBalloon = ViewBuilder::View(BalloonName, &view);
    // The animation sits on the balloon's own object, where Co_PlayPhrase and StopBalloon look it
    // up with GetComponent.
    screen->_chibiRuviBalloon->AddComponent<BallonAnimation>();
    screen->_chibiRuviBalloonLabel = ViewBuilder::Label(BalloonLabelName, screen->_chibiRuviBalloon.Get());
    for (int i = 0; i < BalloonSlots; ++i)
        screen->_ballonPositions.emplace_back(ViewBuilder::Picture(SlotName + std::to_string(i),
                                                                   screen->_chibiRuviBalloon.Get())->gameObject());
    screen->_soundsDownloadingLoader = ViewBuilder::View(LoaderName, &view);
    screen->_soundsDownloadingLoader->SetActive(false);
    screen->_nextButton = PlainButton(NextName, &view);
    screen->_optButton = ViewBuilder::BouncyButton(OptionName, &view);
    screen->_audioSource = view.AddComponent<platform::AudioSource>();
    return screen;
}

void ChibiRuviScreen::Construct(platform::DiContainer& container) {
    ScreenBase::Construct(container);
    _chibiRuviData = container.TryResolve<ChibiRuviData>();
    _chibiRuviHandler = container.TryResolve<ChibiRuviHandler>();
    _challengeData = container.TryResolve<ChallengeData>();
    _analytics = container.TryResolve<IAnalyticsEvents>();
}

void ChibiRuviScreen::Start() {
    if (auto* coach = _chibiRuvi.Get(); coach && _originLeft)
        coach->transform()->SetLocalPosition(_originLeft->transform()->localPosition());
    msg = msgAll = phr = once = 0;
    scr.clear();
    scr1.clear();
    if (auto* option = _optButton.Get()) option->gameObject()->SetActive(false);
}

void ChibiRuviScreen::OnEnable() {
    ScreenBase::OnEnable();
    platform::Ref<ChibiRuviScreen> self(this);
    if (auto* next = _nextButton.Get()) next->onClick.AddListener([self] {
        if (self) self->OnNextClicked();
    });
    if (auto* option = _optButton.Get()) option->onClick.AddListener([self] {
        // The option acts only once the bounce calls back. The screen may be gone by then, so the
        // inner callback tests the reference again.
        if (self) ViewBuilder::Bounce(self->_optButton.Get(), [self] {
            if (self) self->OnOptionClicked();
        });
    });
}

void ChibiRuviScreen::OnDisable() {
    ScreenBase::OnDisable();
    // Each enable adds listeners anew; without this removal, a screen enabled twice would handle
    // one click twice.
    if (auto* next = _nextButton.Get()) next->onClick.RemoveAllListeners();
    if (auto* option = _optButton.Get()) option->onClick.RemoveAllListeners();
}

// ---- opening ----

void ChibiRuviScreen::Show(const GoToScreenSignal& gotoScreenSignal) {
    ScreenBase::Show(gotoScreenSignal);
    if (gotoScreenSignal.ScreenName != ThisScreenName()) return;
    PlayShowAnimation(true);
    // The confirm callback follows the end of a flow; the cancel callback is kept for the option
    // button of a flow that is not forced.
    _nextCallback = gotoScreenSignal.ConfirmCallback;
    _optCallback = gotoScreenSignal.CancelCallback;
    if (_analytics) _analytics->LogEvent("chibi_ruvi_screen");
    // Show can arrive while an earlier flow is still playing. Its coroutines must end before a new
    // one starts, or two phrases would write to the same views and counters.
    StopRoutines();
    StopBalloon();
    const int index = PickFlow(gotoScreenSignal.Header);
    if (index < 0) {
        // Nothing to play: the overlay goes on the next frame and the opener goes on.
        _flowId.reset();
        // The header is parsed again because PickFlow returns only an index, and Co_CloseEmpty
        // needs the id that was asked for. A header without an id passes none, and nothing is then
        // marked as visited.
        _closeCo = StartCoroutine(Co_CloseEmpty(ReadInt(gotoScreenSignal.Header)));
        return;
    }
    const ChibiRuviMsg& flow = _chibiRuviData->messages[static_cast<std::size_t>(index)];
    msg = index;
    scr = flow.screen;
    msgAll = static_cast<int>(flow.phrases.size());
    phr = 0;
    // The id is kept beside the index because RemoveFlow and RecordShown need something that still
    // names the flow if positions in the list change.
    _flowId = flow.chibi_flow_id;
    _currentChibi = flow;
    _phraseCo = StartCoroutine(Co_PlayPhrase(msg, phr));
}

int ChibiRuviScreen::PickFlow(const std::string& header) const {
    if (!_chibiRuviData) return -1;
    const auto& flows = _chibiRuviData->messages;
    // A header holding an id is binding: if that flow is absent or has no phrases the result is
    // -1, with no fallback to the screen's own flows.
    if (const auto id = ReadInt(header)) {
        for (std::size_t i = 0; i < flows.size(); ++i)
            if (flows[i].chibi_flow_id == *id && !flows[i].phrases.empty()) return static_cast<int>(i);
        return -1;
    }
    if (!_chibiRuviHandler) return -1;
    // A flow is matched to the user by the account type of its first phrase alone; later phrases
    // are not looked at here.
    const int accountType = _chibiRuviHandler->FlowAccountType();
    for (std::size_t i = 0; i < flows.size(); ++i) {
        const ChibiRuviMsg& flow = flows[i];
        // While ChibiForcedPlayed is false only forced flows fit; once it is true only the others
        // do. The test for empty phrases has to come before front(), which is undefined on an
        // empty vector.
        if (flow.screen == _chibiRuviHandler->chibiDataScr && flow.forced == !HomeState::ChibiForcedPlayed &&
            !flow.phrases.empty() && flow.phrases.front().account_type == accountType)
            return static_cast<int>(i);
    }
    return -1;
}

platform::Coroutine ChibiRuviScreen::Co_CloseEmpty(std::optional<int> answeredId) {
    co_await platform::NextFrame();
    if (answeredId && _chibiRuviData) {
        auto& visited = _chibiRuviData->VisitedNotForcedRuvis;
        // An id is added once, however often the same missing flow is asked for.
        if (std::find(visited.begin(), visited.end(), *answeredId) == visited.end()) visited.push_back(*answeredId);
    }
    PlayHideAnimation(true);
    if (Action next = _nextCallback) next();
}

// ---- a phrase ----

platform::Coroutine ChibiRuviScreen::Co_PlayPhrase(int m, int p) {
    if (!_chibiRuviData || m < 0 || m >= static_cast<int>(_chibiRuviData->messages.size())) co_return;
    // A copy: the flows may be replaced while the phrase waits.
    const ChibiRuviMsg flow = _chibiRuviData->messages[static_cast<std::size_t>(m)];
    // An index outside the flow ends the coroutine before any view is touched.
    if (p < 0 || p >= static_cast<int>(flow.phrases.size())) co_return;
    const ChibiRuviPhr phrase = flow.phrases[static_cast<std::size_t>(p)];

    auto* background = _chibiRuviBg.Get();
    auto* coach = _chibiRuvi.Get();
    if (background) background->gameObject()->SetActive(false);
    if (coach) coach->SetActive(false);
    // Backdrop and coach stay hidden through the phrase's own delay, so the screen below remains
    // visible until the phrase begins.
    if (phrase.delay > 0.0f) co_await platform::WaitForSeconds(phrase.delay);

    if (background) background->gameObject()->SetActive(true);
    if (coach) coach->SetActive(true);
    // Next stays disabled until phr has moved on. A tap taken earlier would find phr still at this
    // phrase and play it again.
    if (auto* next = _nextButton.Get()) next->SetInteractable(false);
    _goToRuviPos = true;

    if (auto* option = _optButton.Get()) {
        option->gameObject()->SetActive(phrase.optBtn == 1);
        if (phrase.optBtn == 1 && !phrase.optBtnTxt.empty())
            if (auto* label = ViewBuilder::LabelOf(option)) label->SetText(OptionLabel(phrase.optBtnTxt));
    }

    // Cleared for each phrase so that an earlier destination is not followed by mistake;
    // OnNextClicked reads it. scr, by contrast, keeps its last value when the phrase names no
    // destination.
    scrDestination.clear();
    if (!phrase.screenDest.empty()) scr = scrDestination = phrase.screenDest;
    scr1 = flow.screen;

    // Values from the back end that name no slot or point take the nearest one.
    const int point = std::clamp(phrase.chibiRuviPos, 0, StandingPoints - 1);
    // With six slots, 9 becomes 5 and -1 becomes 0. The empty case is split off because clamp
    // needs its upper bound not to be below the lower one.
    const int slot = _ballonPositions.empty() ? 0 : std::clamp(phrase.balloonPos, 0, static_cast<int>(_ballonPositions.size()) - 1);
    if (auto* picture = _chibiRuviFull.Get()) ChibiRuviLoad::Show(*picture, "ChibiRuvi/" + phrase.mouth);
    if (auto* balloon = _chibiRuviBalloon.Get()) {
        glm::vec3 at = balloon->transform()->localPosition();
        // Only the height changes. The balloon must not be bobbing at this point: a later stop
        // would put it back at the old resting place and undo the new height.
        at.y = BalloonHeight(phrase.mouth);
        balloon->transform()->SetLocalPosition(at);
    }
    for (std::size_t i = 0; i < _ballonPositions.size(); ++i)
        if (auto* shown = _ballonPositions[i].Get()) shown->SetActive(static_cast<int>(i) == slot);

    if (background) {
        const Backdrop backdrop = BackdropFor(phrase.background);
        background->gameObject()->SetActive(backdrop.Shown);
        // A plain colour needs the sprite cleared, or the picture of an earlier phrase would
        // remain on the image.
        if (backdrop.Picture.empty()) {
            background->SetSprite(nullptr);
            background->SetSpriteName("");
        } else {
            ChibiRuviLoad::Show(*background, backdrop.Picture);
        }
        background->SetColor(backdrop.Color);
    }

    if (auto* label = _chibiRuviBalloonLabel.Get()) {
        const int language = Languages::GetLanguageIndex();
        // Index 3 takes text_3 and index 2 takes text_2; any other language falls back to text_1.
        label->SetText(language == 3 ? phrase.text_3 : language == 2 ? phrase.text_2 : phrase.text_1);
    }

    Place(phrase, point);
    force = flow.forced;
    // Overwritten by each phrase, so the phrase on show when the flow ends decides whether the
    // flow is stored as not to be repeated.
    once = RepeatFlag(phrase.repeatOnNextLogin);
    if (!phrase.audio.empty()) {
        StopCoroutine(_voiceCo);
        // The voice runs beside the phrase, which does not wait for the download; the settle time
        // and the automatic advance count on regardless.
        _voiceCo = StartCoroutine(Co_Voice(phrase.audio + ".mp3"));
    }
    timeOut = phrase.timeout;
    _currentChibi = flow;
    co_await platform::WaitForSeconds(PhraseSettle);

    // Started only after the settle time, with the balloon already at its new height, since
    // StartAnimation takes the current position as its resting place. Slots 0 to 2 jump upwards
    // first, slots 3 to 5 downwards.
    if (auto* balloon = _chibiRuviBalloon.Get())
        if (auto* jumps = balloon->GetComponent<BallonAnimation>()) jumps->StartAnimation(slot > 2);
    co_await platform::NextFrame();

    // From here phr names the phrase to play next, and only now may a tap or the timer act on it.
    phr = p + 1;
    if (auto* next = _nextButton.Get()) next->SetInteractable(true);
    // A timeout of 0 waits for a tap. Otherwise the count begins after the settle time: a delay of
    // 1 and a timeout of 5 advance about 1 + 3 + 5 = 9 seconds after the phrase was started.
    if (timeOut != 0) {
        StopCoroutine(_advanceCo);
        _advanceCo = StartCoroutine(Co_Advance(timeOut));
    }
}

void ChibiRuviScreen::Place(const ChibiRuviPhr& phrase, int point) {
    auto* coach = _chibiRuvi.Get();
    if (!coach) return;
    // Side 0 is the left; any other value counts as the right.
    const bool left = phrase.chibiRuviSide == 0;
    platform::GameObject* origin = left ? _originLeft.Get() : _originRight.Get();
    const auto& points = left ? _pointLeft : _pointRight;
    platform::GameObject* target =
        point < static_cast<int>(points.size()) ? points[static_cast<std::size_t>(point)].Get() : nullptr;
    const float side = left ? 1.0f : -1.0f;
    platform::Transform* frame = coach->transform();
    // A jump left over from the previous phrase would go on moving the coach away from the origin
    // set next.
    platform::Tween::Kill(frame);
    if (origin) frame->SetLocalPosition(origin->transform()->localPosition());
    // An x scale of -1 mirrors the coach when it stands on the right.
    frame->SetLocalScale(glm::vec3(side, 1.0f, 1.0f));
    // Anchors exist only on a RectTransform, so a plain transform skips this step. The coach is
    // tied to the left or right edge, halfway up.
    if (auto* rect = dynamic_cast<platform::RectTransform*>(frame)) {
        const glm::vec2 anchor(left ? 0.0f : 1.0f, 0.5f);
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
    }
    if (target) platform::Tween::LocalJump(frame, target->transform()->localPosition(), 1.0f, 1, JumpTime);
    if (auto* balloon = _chibiRuviBalloon.Get()) {
        glm::vec3 scale = balloon->transform()->localScale();
        scale.x = side;
        balloon->transform()->SetLocalScale(scale);
    }
    if (auto* animator = coach->GetComponent<platform::Animator>()) animator->SetTrigger("Anim");
    _goToRuviPos = false;
}

// The clip name is taken by value so that the coroutine owns it across the wait; a reference to
// the caller's temporary would dangle.
platform::Coroutine ChibiRuviScreen::Co_Voice(std::string clip) {
    auto* loader = _soundsDownloadingLoader.Get();
    if (loader) loader->SetActive(true);
    if (auto* coach = _chibiRuvi.Get()) coach->SetActive(false);
    auto request = platform::WebRequest::GetAudioClip(CloudFolders::ChibiRuvi() + platform::Url::EncodePath(clip));
    co_await *request;
    // An empty clip is only logged. The coroutine carries on, because the loader still has to go
    // and the coach, hidden during the download, has to come back.
    if (request->ClipResult().Length <= 0.0f)
        platform::Log::Warning("Coach guide: voice clip \"" + clip + "\" is empty: " + request->ErrorText());
    if (auto* source = _audioSource.Get()) {
        source->clip = request->Clip();
        source->Play();
    }
    if (auto* shown = _soundsDownloadingLoader.Get()) shown->SetActive(false);
    if (auto* coach = _chibiRuvi.Get()) coach->SetActive(true);
}

platform::Coroutine ChibiRuviScreen::Co_Advance(int seconds) {
    co_await platform::WaitForSeconds(static_cast<float>(seconds));
    // Running out of time takes the same path as a tap, so both advance and end a flow alike.
    OnNextClicked();
}

// ---- the buttons ----

void ChibiRuviScreen::StopRoutines() {
    StopCoroutine(_phraseCo);
    StopCoroutine(_voiceCo);
    StopCoroutine(_advanceCo);
    StopCoroutine(_closeCo);
    // A stopped Co_Voice never reaches the line that hides the loader, so it is hidden here.
    if (auto* loader = _soundsDownloadingLoader.Get()) loader->SetActive(false);
}

void ChibiRuviScreen::StopBalloon() {
    if (auto* balloon = _chibiRuviBalloon.Get())
        if (auto* jumps = balloon->GetComponent<BallonAnimation>()) jumps->StopAnimation();
}

void ChibiRuviScreen::StopVoice() {
    if (auto* source = _audioSource.Get()) source->Stop();
}

void ChibiRuviScreen::OnNextClicked() {
    StopRoutines();
    if (auto* next = _nextButton.Get()) next->SetInteractable(false);
    StopVoice();
    // Has to come before the next phrase starts, as stopping moves a bobbing balloon back to its
    // old resting place.
    StopBalloon();
    // This destination ends the flow at once, even with phrases left, and the opener's callback is
    // not called.
    if (scrDestination == "Challenge_New") {
        EndFlow();
        // Set before the move, so the tab is already chosen when the challenge list opens.
        if (_challengeData) _challengeData->RedirectionTab = ChallengeTabs::New;
        GoToScreen(::ScreenName::ChallengeList);
        return;
    }
    // phr already points past the phrase just shown. With three phrases, 1 and 2 play on, and 3 <
    // 3 fails, which ends the flow.
    if (_flowId && phr < msgAll) {
        _phraseCo = StartCoroutine(Co_PlayPhrase(msg, phr));
        return;
    }
    EndFlow();
    // Called last and through a copy: the callback may open this overlay again, and Show would
    // then replace _nextCallback and set a new _flowId, which clearing up afterwards would wipe.
    if (Action next = _nextCallback) next();
}

void ChibiRuviScreen::OnOptionClicked() {
    StopRoutines();
    msg = msgAll = phr = 0;
    StopVoice();
    // Has to run while _flowId is still set; RemoveFlow below clears it.
    RecordShown();
    if (auto* option = _optButton.Get())
        if (auto* label = ViewBuilder::LabelOf(option))
            platform::PlayerPrefs::SetString(Strings::OptButtonText, label->text());
    PlayHideAnimation(true);
    StopBalloon();
    RemoveFlow();
    // In a forced flow the option leads on just as Next does at the end; otherwise it takes the
    // opener's cancel path.
    if (Action then = force ? _nextCallback : _optCallback) then();
}

void ChibiRuviScreen::RecordShown() {
    // Storing needs the flag, a playing flow and a profile, whose e-mail forms part of the
    // preference key.
    if (once != 1 || !_flowId || !_profileData) return;
    FlowList flows = FlowList::Load(_profileData->email);
    // Keeps each id in the list once and saves a needless write.
    if (flows.Contains(*_flowId)) return;
    flows.list.push_back(*_flowId);
    flows.Save(_profileData->email);
}

void ChibiRuviScreen::EndFlow() {
    msg = msgAll = phr = 0;
    // Recording comes before RemoveFlow, which drops the id that it stores.
    RecordShown();
    PlayHideAnimation(true);
    RemoveFlow();
}

void ChibiRuviScreen::RemoveFlow() {
    // Erasing the flow keeps PickFlow from choosing it again from this list. With no id the block
    // is skipped, so a second call removes nothing.
    if (_flowId && _chibiRuviData) {
        auto& flows = _chibiRuviData->messages;
        const int id = *_flowId;
        // By id: the list may have been reloaded while the flow played.
        if (auto it = std::find_if(flows.begin(), flows.end(), [id](const ChibiRuviMsg& f) { return f.chibi_flow_id == id; });
            it != flows.end())
            flows.erase(it);
    }
    _flowId.reset();
}
