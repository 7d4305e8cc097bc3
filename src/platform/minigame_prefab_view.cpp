/*
 * Finds or obtains the platform's token and keeps the player's id beside it. IsLogin prefers the
 * launch link's token to the stored one, unless the form or a sign-out has marked that link token
 * as spent. LoginByForm and GetMyProfile write the id both to the tournaments controller and to
 * the key-value store, where the overlay's hand-over looks for it. The web pages are opened with
 * the current token in their address, and a failure to open a browser is reported to the player.
 */
#include "platform/minigame_prefab_view.h"

#include "base/text.h"
#include "engine/io/application.h"
#include "engine/io/key_value_store.h"
#include "platform/mini_game.h"
#include "platform/tournaments_controller.h"
#include "startup/deep_links.h"
#include "ui/notification_panel.h"

namespace DravikEngine {
namespace {

namespace Platform = API_Service::MiniGame;
using API_Service::ApiServices;
using API_Service::HttpRequestAction;
using Platform::MiniGame;

// The link's token counts until the player signs in by form or signs out. Otherwise one that the platform refuses
// would replace every new token for the rest of the run.
std::string spent_link_token;

std::string LinkToken() { return ProcessDeepLinkMngr::Instance ? ProcessDeepLinkMngr::Instance->GetToken() : ""; }

constexpr std::string_view kNoBrowser = "The Pellora page could not be opened: no web browser was found.";

// The redirect is appended as it stands, so it must begin with "&" and already be fit for a URL;
// only the token is escaped. The notice appears if opening fails and a notification panel exists.
void OpenPanel(std::string_view redirect) {
  if (!Application::OpenURL(fmt::format("{}/thirdparty-login?token={}{}",
                                        Settings::Get<std::string>("platform_site_url"),
                                        Text::EscapeUrl(MiniGame::GetToken()), redirect)) &&
      UI::NotificationPanel::Get())
    UI::NotificationPanel::Get()->Show(std::string(kNoBrowser));
}

// The handler outlives this call, so it copies what it uses. The copy of what is still a view, so
// its text must last until the reply; the callers pass literals.
template <class T, class Count>
HttpRequestAction<T> LoggingCount(std::string_view what, Count count) {
  HttpRequestAction<T> actions;
  actions.OnFinishedSuccess.Subscribe(
      [=](const HttpRequest&, const T& reply) { Log::Info("{}: {}", what, count(reply.result)); });
  return actions;
}

}  // namespace

void MinigamePrefabView::OnBegin() {
  // The settings go into the slot first, because PlatformConfig is read from it on the next line.
  // A GameId that is not a number gives 0.
  MiniGame::SetConfig();
  if (const auto* config = ApiServices::PlatformConfig())
    tournamentsController->_gameId = Text::Parse(config->GameId).value_or(0);
}

bool MinigamePrefabView::IsLogin() {
  // Say the link carries A. It wins until a form sign-in or sign-out records A as spent; after
  // that the stored token is used, while a link that carries B would count again.
  if (const std::string token = LinkToken(); !token.empty() && token != spent_link_token) {
    Log::Info("getting token from url");
    // The stored id was another sign-in's; the profile tells this one's.
    if (token != MiniGame::GetToken()) KeyValueStore::DeleteKey(kPlatformUserIdKey);
    ApiServices::SetToken(token);
    return true;
  }
  if (const std::string token = MiniGame::GetToken(); !token.empty()) {
    ApiServices::SetToken(token);
    // Taken from the store here, which may give an empty text. On the link's path above the id is
    // left to GetMyProfile.
    tournamentsController->_userId = KeyValueStore::GetString(kPlatformUserIdKey);
    return true;
  }
  Log::Info("Need Login");
  return false;
}

void MinigamePrefabView::GetMyProfile(std::function<void()> onFinished, std::function<void()> onFinishFailed) {
  HttpRequestAction<Platform::Profile::GetMe::GetMeData> actions;
  actions.OnFinishedSuccess.Subscribe(*this, [this, onFinished](const HttpRequest&, const auto& me) {
    // Both copies of the id are written before onFinished, because that callback may restart the
    // hand-over, which reads the stored one to decide whether the profile must be fetched first.
    tournamentsController->_userId = std::to_string(me.result.id);
    KeyValueStore::SetString(kPlatformUserIdKey, tournamentsController->_userId);
    if (onFinished) onFinished();
  });
  actions.OnFinishedFail.Subscribe(*this, [onFinishFailed](const HttpRequest&) {
    Log::Info("OnFinishedFail");
    if (onFinishFailed) onFinishFailed();
  });
  // An error is just logged: the overlay stays as it is, and neither callback runs from here.
  actions.OnError.Subscribe([](const HttpRequest& request) { Log::Info("Error on Login {}", request.Error()); });
  MiniGame::GetMe(std::move(actions));
}

void MinigamePrefabView::LoginByForm() {
  Log::Info("LoginByForm");
  loginMessage->SetText("");
  set_signingIn(true);

  HttpRequestAction<Platform::Auth::LoginNoCaptcha::LoginNoCaptchaData> actions;
  actions.OnFinishedSuccess.Subscribe(*this, [this](const HttpRequest&, const auto& reply) {
    // Marked before OnGetToken restarts the hand-over. Otherwise its IsLogin would pick the link's
    // token again and put it in place of the one just received.
    spent_link_token = LinkToken();
    tournamentsController->_userId = std::to_string(reply.user.id);
    // The restarted hand-over reads it, and must not find an earlier sign-in's.
    KeyValueStore::SetString(kPlatformUserIdKey, tournamentsController->_userId);
    EndSignIn("");
    loginPassword->SetText("");
    loginForm->SetActive(false);
    // Comes last, when the id is stored and the form is closed. It is empty until a hand-over has
    // set it, hence the test.
    if (OnGetToken) OnGetToken();
  });
  // With no reply the request's own error is shown, while a refusal below gets a fixed text. Both
  // go through EndSignIn, as success does, or signingIn would stay true.
  actions.OnNoReply(*this, [this](const HttpRequest& request) {
    Log::Info("Error on Login {}", request.Error());
    EndSignIn(request.Error());
  });
  actions.OnFinishedFail.Subscribe(*this, [this](const HttpRequest&) {
    Log::Info("OnFinishedFail on Login");
    EndSignIn("UserName or Password is wrong. please try Again");
  });
  MiniGame::LoginNoCaptcha(loginUserName->GetText(), loginPassword->GetText(), std::move(actions));
}

void MinigamePrefabView::EndSignIn(std::string_view message) {
  set_signingIn(false);
  loginMessage->SetText(message);
}

void MinigamePrefabView::Register() {
  if (!Application::OpenURL(Settings::Get<API_Service::MiniGameConfig>("MiniGameConfig").RegisterUrl))
    loginMessage->SetText(kNoBrowser);
}

void MinigamePrefabView::LogOut() {
  // Without this the next IsLogin would find the link's token still valid for use and sign the
  // player straight back in.
  spent_link_token = LinkToken();
  MiniGame::LogOut();
}

void MinigamePrefabView::OpenEditProfile() { OpenPanel("&redirect=/panel/profile"); }
void MinigamePrefabView::OpenChargeWallet() { OpenPanel("&redirect=/panel/wallets"); }

void MinigamePrefabView::TestOtherLists() {
  // The active list's result is itself the vector of rows, while the other two results are pages
  // that hold their rows in data, so two ways of counting are needed.
  const auto rows = [](const auto& list) { return list.size(); };
  const auto page = [](const auto& result) { return result.data.size(); };
  MiniGame::Activetournaments(
      LoggingCount<Platform::JoinedTournaments::ActiveTournaments::ActivetournamentsData>("Active tournaments", rows));
  MiniGame::NewRunningTournaments(
      LoggingCount<Platform::Tournaments::NewRunningTournaments::NewRunningTournamentsData>("New tournaments", page));
  MiniGame::getAllGamesWithSearch(
      LoggingCount<Platform::Front::GetAllGamesWithSearch::GetAllGamesWithSearchData>("Games", page));
}

}  // namespace DravikEngine
