// The dialogue pane's text edition: the label beside the position panel, the "Кодировка текста"
// menu of nPopUp and the edition of new files, kept in the preference file of our own.
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

#include "dialogue/TextEdition.h"
#include "settings/OwnPreferences.h"
#include "ui/dialogue/DialoguePane.h"
#include "ui/dialogue/DialogueTextBox.h"
#include "ui/common/UserDialogs.h"

namespace zelkor::ui {
namespace {

using dialogue::TextEdition;

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString EditionMenuText(TextEdition edition) {
  switch (edition) {
    case TextEdition::Russian: return DialoguePane::tr("Русское издание (Windows-1251)");
    case TextEdition::Unicode: return DialoguePane::tr("Unicode (английское, немецкое, китайское, корейское...)");
    case TextEdition::Polish: return DialoguePane::tr("Польское издание");
  }
  return {};
}

const char* EditionActionName(TextEdition edition) {
  switch (edition) {
    case TextEdition::Russian: return "nEditionRussian";
    case TextEdition::Unicode: return "nEditionUnicode";
    case TextEdition::Polish: return "nEditionPolish";
  }
  return "";
}

QString SourceToolTip(dialogue::EditionSource source) {
  switch (source) {
    case dialogue::EditionSource::Chosen: return DialoguePane::tr("Кодировка текста выбрана");
    case dialogue::EditionSource::Guessed: return DialoguePane::tr("Кодировка текста определена по файлу");
    case dialogue::EditionSource::Fallback:
      return DialoguePane::tr("По файлу кодировку не определить: взята кодировка по умолчанию");
  }
  return {};
}

}  // namespace

// Needs popup_, and through the closing ShowEdition also txt_ and editionPanel_, to exist already.
// The action group is exclusive by default, so checking one entry unchecks the others.
void DialoguePane::BuildEditionMenu() {
  editionMenu_ = popup_->addMenu(tr("&Кодировка текста"));
  editionMenu_->setObjectName(QStringLiteral("nEdition"));
  auto* group = new QActionGroup(editionMenu_);
  for (std::size_t i = 0; i < dialogue::kTextEditions.size(); ++i) {
    const TextEdition e = dialogue::kTextEditions[i];
    // The lambda is tied to the action's triggered signal, which setChecked() does not send;
    // ShowEdition can therefore move the check mark without calling ChooseEdition again.
    QAction* a = editionMenu_->addAction(EditionMenuText(e), this, [this, e] { ChooseEdition(e); });
    a->setObjectName(QString::fromLatin1(EditionActionName(e)));
    a->setCheckable(true);
    group->addAction(a);
    // Kept at the index of its edition in kTextEditions; ShowEdition pairs the two by that index.
    editionActions_[i] = a;
  }
  ShowEdition();
}

QString DialoguePane::editionPanelText() const { return editionPanel_->text(); }

// Brings the text box, the label and the menu's check mark in line with the loaded file's edition,
// or with the edition for new files when none is loaded. It only reads that state, so call it
// after changing either.
void DialoguePane::ShowEdition() {
  const TextEdition shown = file_.HasFile() ? file_.edition : newFileEdition_;
  txt_->SetEdition(shown);
  if (file_.HasFile()) {
    editionPanel_->setText(Utf8(dialogue::EditionLabel(shown)));
    editionPanel_->setToolTip(SourceToolTip(file_.editionSource));
  } else {
    editionPanel_->clear();
    editionPanel_->setToolTip({});
  }
  for (std::size_t i = 0; i < editionActions_.size(); ++i) {
    if (editionActions_[i]) editionActions_[i]->setChecked(dialogue::kTextEditions[i] == shown);
  }
}

// Remembers the path for ChooseEdition to write to. A missing or unknown edition name leaves
// newFileEdition_ as it was, and a loaded file keeps its own edition.
void DialoguePane::UsePreferencesFile(const QString& path) {
  preferencesFile_ = path;
  const auto prefs = settings::ReadOwnPreferences(path.toStdString());
  if (const auto name = prefs.Get(settings::kNewDialogueEditionKey)) {
    if (const auto e = dialogue::EditionFromOptionName(*name)) newFileEdition_ = *e;
  }
  ShowEdition();
}

// With a file loaded, another edition converts it, while the same edition only marks the source as
// chosen. Either way, or with no file, the edition then becomes the one for new files. A cancelled
// prompt or a failed change returns early and leaves that preference alone.
void DialoguePane::ChooseEdition(TextEdition edition) {
  if (file_.HasFile() && edition != file_.edition) {
    // The loaded bytes are read again: edits not saved would be lost without the prompt.
    if (!file_.isNew && dialogue::IsDialogueModified(file_) && !AskSaveDialogue()) {
      // The click has already checked the new entry; this puts the mark back on the edition still
      // in use.
      ShowEdition();
      return;
    }
    // A value here means failure and is the phrase number the message shows.
    if (const auto bad = dialogue::ChangeEdition(file_, edition)) {
      dialogs_.Message(this, QStringLiteral("Zelkor"),
                       tr("Фраза %1 содержит символы, которых нет в кодировке %2")
                           .arg(*bad)
                           .arg(Utf8(dialogue::EditionEncodingName(edition))),
                       MessageIcon::Exclamation);
      ShowEdition();
      return;
    }
    ShowDialogueFile();
    OnPhraseTextChanged();
  } else if (file_.HasFile()) {
    file_.editionSource = dialogue::EditionSource::Chosen;
  }
  newFileEdition_ = edition;
  if (!preferencesFile_.isEmpty() && QDir().mkpath(QFileInfo(preferencesFile_).absolutePath())) {
    // Read afresh so that just this key changes in what the file holds now.
    auto prefs = settings::ReadOwnPreferences(preferencesFile_.toStdString());
    prefs.Set(settings::kNewDialogueEditionKey, dialogue::EditionOptionName(edition));
    // A preference that cannot be written is only lost for the next start; nothing to ask.
    (void)settings::WriteOwnPreferences(preferencesFile_.toStdString(), prefs);
  }
  // Needed even when the edition stayed the same: the tooltip must now say that it was chosen.
  ShowEdition();
}

}  // namespace zelkor::ui
