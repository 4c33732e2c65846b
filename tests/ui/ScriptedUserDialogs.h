#pragma once
// A UserDialogs that answers from queues filled by the test and records every question, so a
// test can drive each prompt path offscreen and then check what the user would have seen.
//
// Plain messages (Buttons::Ok) are answered Ok without using the answer queue; questions
// (YesNo, YesNoCancel) take the next queued Answer. A question or dialog asked with its queue
// empty is answered Cancel / not accepted and counted in unanswered(), so a test can tell an
// unexpected prompt from an expected one.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/common/UserDialogs.h"

namespace zelkor::ui::testing {

struct AskedQuestion {
  enum class Kind { Message, OpenFile, SaveFile, Color, Font, Choice };
  Kind kind = Kind::Message;
  QString title;
  QString text;
  MessageIcon icon = MessageIcon::None;
  Buttons buttons = Buttons::Ok;
  Answer defaultButton = Answer::Ok;
  FileDialogRequest request;  // file dialogs only
  QStringList items;          // choices only: the items offered
  int current = -1;           // choices only: the item preselected
  Answer answer = Answer::Ok;  // what the script answered (messages and questions)
};

class ScriptedUserDialogs : public UserDialogs {
 public:
  // Queues the answer to the next Yes/No or Yes/No/Cancel question.
  void QueueAnswer(Answer answer) { answers_.push_back(answer); }
  // Queues the result of the next open dialog: a picked path (and the filter left selected).
  void QueueOpenPath(const QString& path, int filterIndex = 0) {
    openResults_.push_back({true, path, filterIndex});
  }
  void QueueOpenCancel() { openResults_.push_back({false, {}, 0}); }
  void QueueSavePath(const QString& path, int filterIndex = 0) {
    saveResults_.push_back({true, path, filterIndex});
  }
  void QueueSaveCancel() { saveResults_.push_back({false, {}, 0}); }
  // Queues the next choice: the index picked, or nothing for Cancel.
  void QueueChoice(std::optional<int> index) { choices_.push_back(index); }
  void QueueColor(std::optional<QColor> color) { colors_.push_back(color); }
  void QueueFont(std::optional<QFont> font) { fonts_.push_back(font); }

  Answer Ask(QWidget*, const QString& title, const QString& text, MessageIcon icon, Buttons buttons,
             Answer defaultButton) override {
    AskedQuestion q;
    q.kind = AskedQuestion::Kind::Message;
    q.title = title;
    q.text = text;
    q.icon = icon;
    q.buttons = buttons;
    q.defaultButton = defaultButton;
    if (buttons == Buttons::Ok) {
      q.answer = Answer::Ok;
    } else if (!answers_.empty()) {
      q.answer = answers_.front();
      answers_.pop_front();
    } else {
      q.answer = Answer::Cancel;
      ++unanswered_;
    }
    asked_.push_back(q);
    if (onAsk) onAsk(q);
    return q.answer;
  }

  // Called with every message and question while it is shown, to look at the windows then.
  std::function<void(const AskedQuestion&)> onAsk;

  FileDialogResult OpenFile(QWidget*, const FileDialogRequest& request) override {
    return TakeFile(AskedQuestion::Kind::OpenFile, request, openResults_);
  }
  FileDialogResult SaveFile(QWidget*, const FileDialogRequest& request) override {
    return TakeFile(AskedQuestion::Kind::SaveFile, request, saveResults_);
  }

  std::optional<int> ChooseItem(QWidget*, const QString& title, const QString& label, const QStringList& items,
                                int current) override {
    AskedQuestion q = Simple(AskedQuestion::Kind::Choice);
    q.title = title;
    q.text = label;
    q.items = items;
    q.current = current;
    asked_.push_back(q);
    if (choices_.empty()) { ++unanswered_; return std::nullopt; }
    auto c = choices_.front();
    choices_.pop_front();
    return c;
  }
  std::optional<QColor> PickColor(QWidget*, const QColor&) override {
    asked_.push_back(Simple(AskedQuestion::Kind::Color));
    if (colors_.empty()) { ++unanswered_; return std::nullopt; }
    auto c = colors_.front();
    colors_.pop_front();
    return c;
  }
  // The sample the font dialog would show is kept as the question's text.
  std::optional<QFont> PickFont(QWidget* parent, const QFont& initial, const QString& sample) override {
    auto f = PickFont(parent, initial);
    asked_.back().text = sample;
    return f;
  }
  std::optional<QFont> PickFont(QWidget*, const QFont&) override {
    asked_.push_back(Simple(AskedQuestion::Kind::Font));
    if (fonts_.empty()) { ++unanswered_; return std::nullopt; }
    auto f = fonts_.front();
    fonts_.pop_front();
    return f;
  }

  // Every question, message and dialog in the order they were shown.
  const std::vector<AskedQuestion>& asked() const { return asked_; }
  // The texts of the messages and questions only, in order.
  QStringList messageTexts() const {
    QStringList out;
    for (const auto& q : asked_)
      if (q.kind == AskedQuestion::Kind::Message) out << q.text;
    return out;
  }
  const AskedQuestion* last() const { return asked_.empty() ? nullptr : &asked_.back(); }
  int unanswered() const { return unanswered_; }
  // True when every queued answer and dialog result has been used.
  bool drained() const {
    return answers_.empty() && openResults_.empty() && saveResults_.empty() && colors_.empty() &&
           fonts_.empty() && choices_.empty();
  }
  void clearAsked() { asked_.clear(); unanswered_ = 0; }

 private:
  static AskedQuestion Simple(AskedQuestion::Kind kind) {
    AskedQuestion q;
    q.kind = kind;
    return q;
  }
  FileDialogResult TakeFile(AskedQuestion::Kind kind, const FileDialogRequest& request,
                            std::deque<FileDialogResult>& queue) {
    AskedQuestion q = Simple(kind);
    q.title = request.title;
    q.request = request;
    asked_.push_back(q);
    if (queue.empty()) { ++unanswered_; return {}; }
    FileDialogResult r = queue.front();
    queue.pop_front();
    return r;
  }

  std::deque<Answer> answers_;
  std::deque<FileDialogResult> openResults_, saveResults_;
  std::deque<std::optional<QColor>> colors_;
  std::deque<std::optional<QFont>> fonts_;
  std::deque<std::optional<int>> choices_;
  std::vector<AskedQuestion> asked_;
  int unanswered_ = 0;
};

}  // namespace zelkor::ui::testing
