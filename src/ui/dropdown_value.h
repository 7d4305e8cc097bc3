// A drop-down whose options have ids. In QML: DropdownValueView {}.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

struct DropdownValueItem {
  std::string id;
  std::string text;
};

class DropdownValue : public Behaviour {
  Q_OBJECT

 public:
  DRAVIK_LINK(Dropdown, dropdown)

  void ClearOptions();
  void AddOption(const std::string& id, const std::string& text);
  // Of several with that id, the last.
  void SetValue(const std::string& id);
  void SetValue(int index) { dropdown->SetValue(index); }
  int value() const { return dropdown->Value(); }

  // Null, and empty texts, when there are no options.
  const DropdownValueItem* GetSelected() const;
  std::string GetSelectedValue() const { return GetSelected() ? GetSelected()->id : ""; }
  std::string GetSelectedText() const { return GetSelected() ? GetSelected()->text : ""; }

  bool interactable() const { return dropdown->IsInteractable(); }
  void SetInteractable(bool interactable) { dropdown->SetInteractable(interactable); }

  // The index and the id.
  Event<int, const std::string&> onValueChanged;

 private:
  void OnCreate() override { dropdown->onValueChanged.Subscribe(*this, &DropdownValue::OnChangeValue); }
  void OnChangeValue(int index);

  std::vector<DropdownValueItem> values;
};

}  // namespace DravikEngine::UI
