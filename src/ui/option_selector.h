// One of a list of options, chosen with a left and a right arrow, which wrap around. Each class has its View in QML:
//
//   OptionSelectorView { options: [{value: "easy", title: "Easy"}, {value: "hard", title: "Hard"}] }
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine::UI {

struct OptionString {
  std::string value;
  std::string title;
  bool operator==(const OptionString&) const = default;
};

struct OptionImage {
  std::string value;
  std::string image;
  bool operator==(const OptionImage&) const = default;
};

struct OptionInt {
  int value = 0;
  std::string title;
  bool operator==(const OptionInt&) const = default;
};

}  // namespace DravikEngine::UI

namespace DravikEngine {

template <>
UI::OptionString FromQml(const QVariant& value);
template <>
UI::OptionImage FromQml(const QVariant& value);
template <>
UI::OptionInt FromQml(const QVariant& value);
template <>
QVariant ToQml(const UI::OptionString& option);
template <>
QVariant ToQml(const UI::OptionImage& option);
template <>
QVariant ToQml(const UI::OptionInt& option);

}  // namespace DravikEngine

namespace DravikEngine::UI {

class OptionSelectorBase : public Behaviour {
  Q_OBJECT

 public:
  Q_INVOKABLE void OnClickLeft() { Step(-1); }
  Q_INVOKABLE void OnClickRight() { Step(1); }
  virtual void SetIndex(int index) { Select(index); }

 protected:
  void OnBegin() override { SetIndex(0); }
  virtual void Step(int by);
  // Shows that option, if there is one.
  void Select(int index);

  // An empty option when there are none.
  template <class Option>
  Option Selected(const std::vector<Option>& options) const {
    return position < std::ssize(options) ? options[position] : Option();
  }

  // Of several with that value, the last.
  template <class Option, class Value>
  void SelectValue(const std::vector<Option>& options, const Value& value) {
    for (int i = 0; i < std::ssize(options); ++i) {
      if (options[i].value == value) Select(i);
    }
  }

 private:
  virtual int Count() const = 0;
  virtual void ShowSelected() = 0;

  int position = 0;
};

class OptionSelector : public OptionSelectorBase {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::vector<OptionString>, options)
  DRAVIK_LINK(Label, select_text)

  OptionString GetSelected() const { return Selected(options); }
  std::string GetSelectedValue() const { return GetSelected().value; }
  std::string GetSelectedTitle() const { return GetSelected().title; }

 private:
  int Count() const override { return static_cast<int>(options.size()); }
  void ShowSelected() override { select_text->SetText(GetSelectedTitle()); }
};

class OptionSelectorImage : public OptionSelectorBase {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::vector<OptionImage>, options)
  DRAVIK_LINK(Picture, select_img)

  void SetIndex(int index) override;
  void SetValue(const std::string& value) { SelectValue(options, value); }
  OptionImage GetSelected() const { return Selected(options); }
  std::string GetSelectedValue() const { return GetSelected().value; }
  std::string GetSelectedImage() const { return GetSelected().image; }

  // After every change but those of SetValue.
  Event<> onChange;

 private:
  int Count() const override { return static_cast<int>(options.size()); }
  void ShowSelected() override { select_img->SetSource(GetSelectedImage()); }
};

class OptionSelectorInt : public OptionSelectorBase {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::vector<OptionInt>, options)
  DRAVIK_LINK(Label, select_text)
  DRAVIK_VALUE(bool, is_locked, false)

  void SetValue(int value) { SelectValue(options, value); }
  void SetLocked(bool locked) { set_is_locked(locked); }
  OptionInt GetSelected() const { return Selected(options); }
  int GetSelectedValue() const { return GetSelected().value; }
  // The value, where the title is blank.
  std::string GetSelectedTitle() const;

  // Only after the arrows.
  Event<> onChange;

 private:
  void Step(int by) override;
  int Count() const override { return static_cast<int>(options.size()); }
  void ShowSelected() override { select_text->SetText(GetSelectedTitle()); }
};

}  // namespace DravikEngine::UI
