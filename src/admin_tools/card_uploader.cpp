#include "admin_tools/card_uploader.h"

#include "accounts/api_client.h"
#include "admin_tools/permission_levels.h"
#include "base/log.h"

namespace DravikEngine {
namespace {

// Seconds. They spare the back end a burst.
constexpr double kPause = 0.1;
constexpr double kCardPause = 0.2;

}  // namespace

void CardUploader::OnBegin() {
  username_txt->SetText(username);
  msg_text->SetText("");
}

void CardUploader::OnClickStart() {
  if (running) return;
  msg_text->SetText("");
  set_failed(false);
  set_progress(0);
  Start(Login());
}

Task<> CardUploader::Login() {
  set_running(true);
  const LoginResponse login = co_await ApiClient::Get()->Login(username_txt->GetText(), password_txt->GetText());
  if (login.success && login.permission_level >= kAdminLevel) {
    co_await UploadAll();
  } else {
    ShowFailure("Admin Login Failed");
  }
  ApiClient::Get()->Logout();
  set_running(false);
}

UploadPlan CardUploader::MakePlan() const {
  UploadPlan plan;
  if (upload_packs) plan.AddPacks();
  if (upload_cards) plan.AddCards();
  if (upload_variants) plan.AddVariants();
  if (upload_decks) plan.AddStarterDecks();
  if (upload_rewards) plan.AddRewards();
  return plan;
}

Task<> CardUploader::UploadAll() {
  const UploadPlan plan = MakePlan();
  if (!plan.broken_cards.empty()) {
    ShowFailure("Nothing was deleted. Check the team, rarity and packs of these cards: " +
                Text::Join(plan.broken_cards, ", "));
    co_return;
  }
  failures_ = plan.left_out;

  ShowText("Deleting previous data...");
  if (upload_packs) co_await DeleteAllPacks();
  if (upload_cards) co_await DeleteAllCards();
  if (upload_variants) co_await DeleteAllVariants();
  if (upload_decks) co_await DeleteAllDecks();
  if (upload_rewards) co_await DeleteAllRewards();

  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    set_progress(static_cast<float>(i) / plan.steps.size());
    co_await Take(plan.steps[i]);
  }
  co_await WaitUntil([this] { return under_way_ == 0; });

  set_progress(1);
  if (failures_ == 0) {
    ShowText("Completed!");
  } else {
    ShowFailure(fmt::format("Finished, but {} failed. The log says which and why.", failures_));
  }
}

Task<> CardUploader::DeleteAll(std::string path) {
  const WebResponse response = co_await ApiClient::Get()->SendRequest(ApiClient::Url(path), WebRequest::METHOD_DELETE);
  if (response.success) co_return;
  ++failures_;
  Log::Error("Deleting {} failed: {}", path, response.error);
}

// Only a card's reply is waited for before the next step.
Task<> CardUploader::Take(UploadPlan::Step step) {
  ShowText(step.text);
  for (const UploadPlan::Post& post : step.posts) {
    if (step.is_card) {
      co_await Send(post);
    } else {
      Start(Send(post));
    }
  }
  co_await WaitSeconds(step.is_card ? kCardPause : kPause);
}

Task<> CardUploader::Send(UploadPlan::Post post) {
  ++under_way_;
  const WebResponse response = co_await ApiClient::Get()->SendPostRequest(ApiClient::Url(post.path), post.json);
  --under_way_;
  if (response.success) co_return;
  ++failures_;
  Log::Error("{}-{} ", post.tid, response.error);
}

void CardUploader::ShowText(const std::string& text) {
  msg_text->SetText(text);
  Log::Info("{}", text);
}

void CardUploader::ShowFailure(const std::string& text) {
  set_failed(true);
  ShowText(text);
}

}  // namespace DravikEngine
