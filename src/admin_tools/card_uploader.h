// CardUploader: replaces the account back end's catalogue with the content that is loaded here.
#pragma once

#include "admin_tools/upload_plan.h"
#include "engine/view/behaviour.h"

namespace DravikEngine {

class CardUploader : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, username, "admin")
  DRAVIK_LINK(Input, username_txt)
  DRAVIK_LINK(Input, password_txt)
  DRAVIK_LINK(Label, msg_text)
  DRAVIK_VALUE(bool, upload_cards, true)
  DRAVIK_VALUE(bool, upload_packs, true)
  DRAVIK_VALUE(bool, upload_decks, true)
  DRAVIK_VALUE(bool, upload_variants, true)
  DRAVIK_VALUE(bool, upload_rewards, true)

  // For looks.
  DRAVIK_VALUE(bool, running, false)
  DRAVIK_VALUE(bool, failed, false)
  DRAVIK_VALUE(float, progress, 0)

  Q_INVOKABLE void OnClickStart();

 private:
  void OnBegin() override;

  Task<> Login();
  Task<> UploadAll();
  UploadPlan MakePlan() const;

  Task<> DeleteAllPacks() { return DeleteAll("/packs"); }
  Task<> DeleteAllCards() { return DeleteAll("/cards"); }
  Task<> DeleteAllVariants() { return DeleteAll("/variants"); }
  Task<> DeleteAllDecks() { return DeleteAll("/decks"); }
  Task<> DeleteAllRewards() { return DeleteAll("/rewards"); }
  Task<> DeleteAll(std::string path);
  Task<> Take(UploadPlan::Step step);
  Task<> Send(UploadPlan::Post post);

  void ShowText(const std::string& text);
  void ShowFailure(const std::string& text);

  int failures_ = 0;
  int under_way_ = 0;
};

}  // namespace DravikEngine
