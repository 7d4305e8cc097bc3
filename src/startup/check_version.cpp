/*
 * Fetches the configuration, compares versions, and either shows the update panel or moves on from
 * the intro. GetVersionFromServer starts a timer and the request together, and a failure of either
 * kind sets `failed`. A reply goes to OnConfig, which fills ForceUpdateData; the panel and
 * OpenUrlForDownload draw on that.
 */
#include "startup/check_version.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/io/application.h"
#include "engine/io/key_value_store.h"
#include "services/card_game_api_handler.h"
#include "startup/reply_patience.h"

namespace DravikEngine {
namespace {

using API_Service::CardGame::CardGameApiHandler;
using API_Service::CardGame::GetServerConfig;

constexpr int kLoginScene = 1;
constexpr int kLowestAiLevel = 1;
constexpr int kHighestAiLevel = 10;

// The level is kept between 1 and 10, so "25" is stored as 10 and "0" as 1. Text that is not a
// number leaves the stored level as it was.
void StoreAiLevel(const std::string& text) {
  Log::Info("AI_DIFFICULTY_LEVEL={}", text);
  if (const std::optional<int> level = Text::Parse(text)) {
    KeyValueStore::SetInt("ailevel", std::clamp(*level, kLowestAiLevel, kHighestAiLevel));
  }
}

}  // namespace

void CheckVersion::GetVersionFromServer() {
  const auto fail = [this](const auto&...) { set_failed(true); };
  // Some requests end without any callback, as when the reply cannot be read. The timer is then
  // what sets `failed`.
  patience_ = Start(After(kReplyPatienceSeconds, fail));

  API_Service::HttpRequestAction<GetServerConfig::ServerConfig> actions;
  actions.OnFinishedSuccess.Subscribe(*this, [this](const HttpRequest&, const auto& reply) { OnConfig(reply); });
  actions.OnFinishedFail.Subscribe(*this, fail);
  actions.OnNoReply(*this, fail);
  CardGameApiHandler::GetVersion(actions);
}

void CheckVersion::OnConfig(const GetServerConfig::ServerConfig& reply) {
  // Stopped first, so that the timer cannot mark a check as failed after its reply has come.
  patience_.Stop();
  GetServerConfig::LastConfig = reply;
  try {
    // The members are const, so the object is built anew instead of assigned. If a version cannot
    // be read, the optional is left empty and OpenUrlForDownload does nothing.
    ForceUpdateData.emplace(reply.result.VERSION_INFO, Application::Version());
  } catch (const DataError& error) {
    Log::Error("The version check failed: {}", error.what());
    return set_failed(true);
  }
  set_failed(false);

  UpdatePresenter->Setup({.CurrentVersion = ForceUpdateData->GetCurrentVersion(),
                          .ServerVersion = ForceUpdateData->GetServerVersion(),
                          .forceupdate = ForceUpdateData->ForceUpdate,
                          .Description = ForceUpdateData->description});
  // An optional update stops at the panel too; the presenter tells the two apart by `forceupdate`.
  if (ForceUpdateData->ForceUpdate || ForceUpdateData->CanUpdate) {
    ShowUpdatePanel();
  } else {
    _loadingPanle->SetActive(true);
    videoController->GoToNextScene();
  }
  StoreAiLevel(reply.result.AI_DIFFICULTY_LEVEL);
}

void CheckVersion::ShowUpdatePanel() {
  _loadingPanle->SetActive(false);
  UpdatePresenter->show();
}

void CheckVersion::NextScene() { Loop::Get().LoadScene(kLoginScene); }

void CheckVersion::OpenUrlForDownload() {
  if (ForceUpdateData && !Application::OpenURL(ForceUpdateData->UpdateUrl)) Q_EMIT downloadFailed();
}

void CheckVersion::settext(const std::string& text) { Log::Info("{}", text); }

}  // namespace DravikEngine
