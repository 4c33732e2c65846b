#pragma once
// The dialogue pane below the record editor: the toolbar `TBar`, the phrase text box `Txt` and
// the status bar `SBarD`. It owns the one DialogueFile of the program, opens, creates and
// saves it, moves between phrases, writes the text listing, shows the information window,
// follows the phrase number of the record view and loads the dialogue file that belongs to an
// opened NPC script file. Every question goes through UserDialogs.
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "dialogue/DialogueFile.h"
#include "dialogue/PhraseListing.h"
#include "settings/Settings.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace zelkor::ui {

class DialogueTextBox;
class MainWindow;
class UserDialogs;

// What the file panel of `SBarD` shows; its text follows from it.
enum class FilePanelState { Empty, NoFile, New, Path };

class DialoguePane : public QWidget {
  Q_OBJECT

 public:
  // The main window's caption; the automatic-load notice blinks after it.
  static constexpr const char* kCaption = "ZELKOR";
  static constexpr int kBlinkIntervalMs = 700;

  DialoguePane(UserDialogs& dialogs, settings::Settings& settings, QWidget* parent = nullptr);

  // Places a pane into the main window's dialogue host and connects the window's hooks: the
  // close prompt, the automatic load after an Open, the phrase jump, the keys, the beep and
  // the settings collected at shutdown.
  static DialoguePane* Attach(MainWindow& window, UserDialogs& dialogs);

  // --- state the window and the tests read ---
  const dialogue::DialogueFile& file() const { return file_; }
  FilePanelState filePanelState() const { return panelState_; }
  QString lengthPanelText() const;
  QString positionPanelText() const;
  QString filePanelText() const;
  // The edition beside the position panel: "RU 1251", "Unicode" or "PL"; empty without a file.
  QString editionPanelText() const;
  DialogueTextBox* textBox() const { return txt_; }
  QToolBar* toolBar() const { return tbar_; }
  // The toolbar button of a key: "Open", "New", "SaveAs", "Print", "Home", "Back", "Next",
  // "End", "Info"; nullptr for any other key.
  QToolButton* button(const QString& key) const;
  QMenu* newMenu() const { return newMenu_; }
  QMenu* popupMenu() const { return popup_; }
  QMenu* editionMenu() const { return editionMenu_; }
  QTimer* blinkTimer() const { return timer_; }
  int blinkCount() const { return blinkCount_; }
  int beepCount() const { return beepCount_; }

  // The folder the dialogs start in when no dialogue file is known.
  std::function<QString()> programFolder;
  // The system beep; the pane counts its beeps either way.
  std::function<void()> beepHook;

  // --- the toolbar commands ---
  void OpenCommand();
  void NewCommand(dialogue::DialogueKind kind = dialogue::DialogueKind::NpcDialogue);
  void SaveCommand();
  void ListingCommand();  // UnCompilite
  void InfoCommand();     // the modal information window
  void Home();
  void Back();
  void Next();
  void End();
  // Keypad 3 and 9: the first and the last phrase that is not empty.
  void FirstFilled();
  void LastFilled();
  // Ctrl+F2: save under a new name; beeps without a file.
  void SaveAsShortcut();

  // The save prompt; false when the user cancelled (the caller stops).
  [[nodiscard]] bool AskSaveDialogue();
  // Saves in place or through the save dialog (always the dialog with saveAs); false when the
  // user cancelled or the write failed.
  [[nodiscard]] bool CdSaveFormat(bool saveAs = false);

  // After an NPC script file was opened: derives the dialogue file name from it and, with
  // autoLoadDialogue, loads it or starts the not-found notice in the window caption.
  void LoadMatchingDialogue(const std::string& npcPath);
  // One step of the not-found notice; the timer runs it every 700 ms.
  void BlinkTick();

  void ShowPhrase(int n);
  // Replaces a phrase of the file from outside the text box (a phrase taken from another file).
  void SetPhrase(int index, const std::string& text);
  void ShowDialogueFile();
  void OnPhraseTextChanged();
  // The modified mark beside the file panel follows the unsaved changes.
  void ShowModifiedState();

  // The window's keys of the pane; true when the pane took the key.
  bool HandleKey(QKeyEvent* event);
  void ShowPopup(const QPoint& globalPos);
  void PickBackColor();  // nFon
  void PickFont();       // nFont

  // The font and background of `Txt` and the remembered dialogue path, in and out of the settings.
  void ApplySettings();
  void CollectSettings();
  // The background as the settings file stores it (0x00BBGGRR, negative for a system colour).
  std::int32_t backColorValue() const { return backColorValue_; }

  // The edition a new file starts in; also the one for files that read alike in every edition.
  dialogue::TextEdition newFileEdition() const { return newFileEdition_; }
  // Takes the default edition from the preference file of our own; a choice is written there.
  void UsePreferencesFile(const QString& path);
  // "Кодировка текста": the loaded bytes read again in another edition (after the save prompt
  // when phrases were edited); the choice is also the edition of new files from now on.
  void ChooseEdition(dialogue::TextEdition edition);

  // The line breaking of the listing: the font and width of the hidden box it stands for.
  dialogue::WrapWidth ListingWrapWidth() const;

 public slots:
  // The record view described byte 14: show that phrase when autoShowPhrase is on and the
  // value names a phrase of the file.
  void JumpToRecordPhrase(int phrase);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildToolBar();
  void BuildStatusBar();
  void BuildEditionMenu();
  void ShowEdition();
  QToolButton* AddButton(const char* key, const char* icon, std::function<void()> action);
  void UpdateToolTips();
  void Beep();
  bool NeedsFile();  // beeps and shows "Файл не открыт!" without one
  void AfterAction();
  void ShowThroughNext(std::optional<int> phrase);
  void SetFilePanel(FilePanelState state);
  void SbarDPathCorrect();
  bool SaveAsFormat();
  void StartNotFoundNotice(const QString& name);
  void SetTextColour(bool overLimit);
  QString Caption() const;
  void SetCaption(const QString& caption);

  UserDialogs& dialogs_;
  settings::Settings& settings_;
  dialogue::DialogueFile file_;
  FilePanelState panelState_ = FilePanelState::Empty;
  std::int32_t backColorValue_ = settings::kWhite;
  bool overLimit_ = false;
  bool inTextChange_ = false;
  int beepCount_ = 0;
  QString noticeName_;
  int blinkCount_ = 0;
  // The derived dialogue file offered by the next open dialog while another file is loaded:
  // the loaded file keeps its own path, so that saving it never writes over the derived one.
  std::string offeredPath_;
  std::string offeredName_;

  QToolBar* tbar_ = nullptr;
  QToolButton* open_ = nullptr;
  QToolButton* new_ = nullptr;
  QToolButton* save_ = nullptr;
  QToolButton* print_ = nullptr;
  QToolButton* home_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* next_ = nullptr;
  QToolButton* end_ = nullptr;
  QToolButton* info_ = nullptr;
  QMenu* newMenu_ = nullptr;
  QMenu* popup_ = nullptr;
  DialogueTextBox* txt_ = nullptr;
  QStatusBar* sbarD_ = nullptr;
  QLabel* lengthPanel_ = nullptr;
  QLabel* positionPanel_ = nullptr;
  QLabel* filePanel_ = nullptr;
  QLabel* modifiedIcon_ = nullptr;
  QLabel* editionPanel_ = nullptr;
  QMenu* editionMenu_ = nullptr;
  std::array<QAction*, 3> editionActions_{};
  dialogue::TextEdition newFileEdition_ = dialogue::TextEdition::Russian;
  QString preferencesFile_;
  QTimer* timer_ = nullptr;
};

}  // namespace zelkor::ui
