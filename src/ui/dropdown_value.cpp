/*
 * Keeps a list of ids in step with the texts of a plain drop-down. Position i in one is position i
 * in the other, so the index that the widget reports leads to the id.
 */
#include "ui/dropdown_value.h"

namespace DravikEngine::UI {

void DropdownValue::ClearOptions() {
  values.clear();
  dropdown->SetOptions({});
  dropdown->SetValue(0);
}

void DropdownValue::AddOption(const std::string& id, const std::string& text) {
  values.push_back({id, text});
  std::vector<std::string> options = dropdown->Options();
  options.push_back(text);
  dropdown->SetOptions(options);
}

void DropdownValue::SetValue(const std::string& id) {
  for (int i = 0; i < std::ssize(values); ++i) {
    // An unknown id leaves the selection as it was.
    if (values[i].id == id) dropdown->SetValue(i);
  }
}

const DropdownValueItem* DropdownValue::GetSelected() const {
  // The widget's index is checked because the list can be empty.
  return value() >= 0 && value() < std::ssize(values) ? &values[value()] : nullptr;
}

void DropdownValue::OnChangeValue(int index) {
  // A copy, since a listener may refill the list.
  if (index >= 0 && index < std::ssize(values)) onValueChanged(index, std::string(values[index].id));
}

}  // namespace DravikEngine::UI
