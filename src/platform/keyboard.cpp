#include "platform/keyboard.h"

#include "base/log.h"
#include "engine/runtime/time_tool.h"

namespace DravikEngine {
namespace {

void SetAllActive(std::initializer_list<Node*> nodes, bool active) {
  for (Node* node : nodes) node->SetActive(active);
}

}  // namespace

void KeyBoardGameManager::OnBegin() {
  Instance = this;
  if (printBox) printBox->SetText("");
  textBox->SetText("");
}

void KeyBoardGameManager::SetInputField(QQuickItem* field) {
  auto* input = dynamic_cast<Input*>(Node::Of(field));
  if (input && WebGLTool::IsWebGL() && WebGLTool::IsMobile()) OpenFor(*input);
}

void KeyBoardGameManager::OpenFor(Input& field) {
  SetActive(true);
  printBox = &field;
  set_secret(field.Item().property("echoMode").toInt() != 0);
}

void KeyBoardGameManager::AddLetter(const std::string& letter) { textBox->SetText(textBox->GetText() + letter); }

void KeyBoardGameManager::DeleteLetter() {
  QString text = QString::fromStdString(textBox->GetText());
  text.chop(1);
  textBox->SetText(text.toStdString());
}

void KeyBoardGameManager::SubmitWord() {
  if (printBox) printBox->SetText(textBox->GetText());
  textBox->SetText("");
  SetActive(false);
}

void ColorDataStore::OnCreate() {
  border_ = borderColor;
  fill_ = fillColor;
  text_ = textColor;
  action_text_ = actionTextColor;
}

void KeyboardButtonController::OnBegin() {
  SetContainerBorderColor(ColorDataStore::GetKeyboardBorderColor());
  SetContainerFillColor(ColorDataStore::GetKeyboardFillColor());
  SetContainerTextColor(ColorDataStore::GetKeyboardTextColor());
  SetContainerActionTextColor(ColorDataStore::GetKeyboardActionTextColor());
}

void KeyboardButtonController::SetContainerActionTextColor(Color color) {
  containerActionText->SetColor(color);
  containerIcon->SetColor(color);
}

void KeyboardButtonController::AddLetter() {
  if (!KeyBoardGameManager::Instance) return Log::Info("{} is pressed", containerText->GetText());
  KeyBoardGameManager::Instance->AddLetter(containerText->GetText());
}

void KeyboardButtonController::DeleteLetter() {
  if (!KeyBoardGameManager::Instance) return Log::Info("Last char deleted");
  KeyBoardGameManager::Instance->DeleteLetter();
}

void KeyboardButtonController::SubmitWord() {
  if (!KeyBoardGameManager::Instance) return Log::Info("Submitted successfully!");
  KeyBoardGameManager::Instance->SubmitWord();
}

void KeyboardController::ShowPage(Page page) {
  const bool letters = page == Page::Small || page == Page::Capital;
  if (letters) isSmallLettersShown = page == Page::Small;
  SetAllActive({smallAlphaRow1, smallAlphaRow2, smallAlphaRow3}, page == Page::Small);
  SetAllActive({capitalAlphaRow1, capitalAlphaRow2, capitalAlphaRow3}, page == Page::Capital);
  SetAllActive({splCharsNum1, splCharsNum2}, page == Page::Punctuation);
  SetAllActive({splChars1, splChars2}, page == Page::Symbols);
  numbers->SetActive(!letters);
  actionNumbers->SetActive(letters);
  actionSmallLetters->SetActive(!letters && isSmallLettersShown);
  actionCapitalLetters->SetActive(!letters && !isSmallLettersShown);
}

}  // namespace DravikEngine
