#pragma once
// The editor's main window: the record view of the open NPC script file, the file and record
// commands, the menus and keys, the status bars. It owns the one RecordStore, the copied
// record and the undo stack of record changes. Every question it asks goes through
// UserDialogs, so the whole window runs offscreen in tests.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "npcfile/RecordStore.h"
#include "platform/Paths.h"
#include "semantics/CodeListFile.h"
#include "semantics/CodeKind.h"
#include "settings/Settings.h"

class QAction;
class QKeyEvent;
class QUrl;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QSlider;
class QStatusBar;
class QUndoStack;
class QWidget;

namespace zelkor::ui {

class ClickLabel;
class CodeListPane;
class DialoguePane;
class UserDialogs;
class WindowLayoutApplier;

// How the Open command was started: by the user, for the file of the command line (no
// dialog, no prompt), or to reload the current path after a save or a conversion.
enum class OpenMode { User, Command, Reopen };

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kCellCount = 32;
  static constexpr int kLastRecordNumber = 50;

  explicit MainWindow(UserDialogs& dialogs, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The load step: the start-up switches, then the settings, then the file named on the
  // command line (already found to be 1600 bytes; checked again here) when one is given.
  // The file is given by its path's bytes, as the system passed them.
  void LoadStep(const std::string& pendingCommandFile);
  void LoadStep(const QString& pendingCommandFile = {}) { LoadStep(pendingCommandFile.toStdString()); }

  // --- state the other panes and the tests read ---
  const npcfile::RecordStore& store() const { return store_; }
  settings::Settings& settings() { return settings_; }
  QUndoStack* undoStack() const { return undoStack_; }
  const std::optional<std::string>& copiedRecord() const { return copiedRecord_; }
  bool selectionFixed() const { return selectionFixed_; }
  bool IsFileOpen() const { return fileOpen_; }
  // A record is shown: a file is open and the selector names one of its records.
  bool IsRecordShown() const;
  int CurrentRecordNumber() const;   // the selector, 1..50
  // The cell of the position panel, 0..31, or nothing while the panel is empty.
  std::optional<int> PositionCell() const { return positionCell_; }
  QString CellText(int cell) const;
  // The captions of the 32 cells joined: the shown record as the cells show it.
  std::string RecordFromCells() const;
  CodeListPane* codeListPane() const { return codeList_; }
  QWidget* dialogueHost() const { return dialogueHost_; }
  DialoguePane* dialoguePane() const { return dialoguePane_; }
  // The twip layout of the client area with the two splitter bars.
  WindowLayoutApplier* windowLayout() const { return layout_; }

  // --- the record view ---
  void RefreshHover(int cell);
  void RefreshSelection(int cell);
  void SetRecordNumber(int number);  // moves the selector; the record change follows
  // Shows record number (1..50) with the field of cell fixed, as a right click fixes it.
  void SelectRecordField(int number, int cell);
  void ShowHelpText(int fieldStart);
  // Shows record number (1..50) with the field at cell fixed as the selection.
  void SelectField(int record, int cell);
  // Writes a whole record (64 upper-case digits) into the store as one undoable change and
  // updates the cells when it is the shown record. refreshView: also run Hover / Click at
  // the position (the deletes do, paste does not).
  void StoreRecord(int index, const std::string& text, const QString& actionName, bool refreshView);

  // --- commands ---
  void OpenCommand(OpenMode mode = OpenMode::User);
  // Opens the NPC script file at path as the Open command does, with the save prompt first but
  // no dialog (other windows send the user to a file). False when the user cancelled at the
  // prompt or the file could not be opened.
  bool OpenFileAt(const QString& path);
  void ReopenNpcFile() { OpenCommand(OpenMode::Reopen); }
  // Picks a game archive (*.slf), then one of its scripts, and opens it read-only: Save asks
  // for a loose file, proposing the mod folder's NPCData beside the archive.
  void OpenFromArchiveCommand();
  void NewCommand();
  // Save and Save As answer false when the user cancelled or the write failed.
  bool SaveCommand();
  bool SaveAsCommand();
  void ExitCommand();
  // The save prompt; false when the user cancelled (the caller stops).
  bool AskSaveNpc();
  void DeleteStandard();
  void DeleteFully();
  void CopyRecord();
  void PasteRecord();
  void FirstRecord();
  void LastRecord();
  void NextRecord();
  void PreviousRecord();
  void CurrentFileReport();
  void ChangeFileFormat();  // fFormat
  void EditCurrentByte();
  void EditByte(int cell);
  // The editor with a value already typed into its new-value box (a code from the code list).
  void EditByte(int cell, const QString& typedValue);
  void ShowHelpFile();
  void ShowAbout();
  void ShowCodeList(semantics::CodeKind kind);
  // The open file in the engine's JSON form through a save dialog, with comments when its
  // dialogue file is loaded; the records of a chosen profile of such a file, as one undoable
  // change of the open file or as a new file when none is open.
  void ExportEngineJson();
  void ImportEngineJson();
  // The program-wide switches were changed (the options dialog): the hints follow at once.
  void SwitchesChanged() { UpdateToolTips(); }

  // --- hooks for the dialogue pane; all empty until it is placed ---
  std::function<bool()> askSaveDialogue;         // false refuses the close request
  std::function<void()> autoLoadDialogue;        // after a user Open or a command-line Open
  std::function<void(int phrase)> phraseSync;    // the phrase number field was described
  std::function<bool(QKeyEvent*)> dialogueKeys;  // true: the pane took the key
  std::function<void()> showOptions;             // the options dialog
  std::function<bool(const QUrl&)> openUrl;      // opens the help file; QDesktopServices when empty
  std::function<QString()> helpFile;             // where Zelkor.hlp is; in the program folder when empty
  std::function<QString()> manualFile;           // where the HTML manual is; in the program folder when empty
  std::function<void()> beforeShutdown;          // settings of the panes are collected here
  std::function<bool(const std::string&, settings::Settings&)> readSettings;   // RIni
  std::function<bool(const std::string&, const settings::Settings&)> writeSettings;  // WIni

  // The program's folder: the help file, the code list files and the settings file live there.
  const QString& programFolder() const { return programFolder_; }
  void SetProgramFolder(const QString& folder);
  // The code list files of the program's folder.
  const semantics::CodeListFolder& lists() const { return *lists_; }
  // Where files may be written; tests put a read-only medium in place of the real check.
  std::function<platform::LocationAccess(const std::string&)> locationCheck;
  std::string settingsPath() const;

  // The system beep; counted so that tests can see it.
  void Beep();
  int beepCount() const { return beepCount_; }

 signals:
  // After every change of the open file's records, its loading, or New.
  void recordsChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  friend class RecordChangeCommand;
  friend class RecordsReplaceCommand;

  void BuildWidgets();
  void BuildMenus();
  void ApplyHelpPaneLook();
  QAction* AddAction(QMenu* menu, const char* objectName, const QString& caption,
                     const QKeySequence& shortcut, std::function<void()> slot);

  // record view
  void Hover(int cell);
  void Click(int cell, Qt::MouseButton button);
  void RecordChanged(int value);
  void ShowCellPosition(int cell);
  void PaintAllNormal();
  void PaintField(int cell, const QColor& colour);
  void HelpShow(int field);
  void ClearDescription();
  void FillCells();
  void UpdateRecordCommands();
  void RefreshAtPosition();
  void HelpPaneClicked(Qt::MouseButton button);
  void UpdateToolTips();
  // Puts a record into the store and the cells without touching the undo stack.
  void ApplyRecord(int index, const std::string& text, bool refreshView);
  // Puts a whole set of records into the store and the view without touching the undo stack.
  void ApplyAllRecords(const std::vector<std::string>& records);
  // The profile the open file's name gives, or the user's choice; nothing when cancelled.
  std::optional<int> ExportProfile();

  // keys
  bool HandleKey(QKeyEvent* key);

  // file commands
  std::optional<std::string> CdOpen(OpenMode mode);
  bool CheckCandidate(const std::string& candidate);
  bool WriteStoreTo(const QString& path);
  bool IsReadOnlyLocation(const QString& path, bool showMessage);
  void EnableFileControls();
  void ShowFilePanels();
  // The file icon of the path panel: its modified variant while the file has unsaved changes.
  void ShowModifiedState();
  void SbarPathCorrect();
  void SbarNameCorrect();
  void ResetUndoBaseline();
  void Shutdown();

  UserDialogs& dialogs_;
  npcfile::RecordStore store_;
  settings::Settings settings_;
  std::optional<std::string> copiedRecord_;
  QUndoStack* undoStack_ = nullptr;
  bool selectionFixed_ = false;
  bool fileOpen_ = false;
  bool shutDown_ = false;
  bool inRecordChange_ = false;
  std::optional<int> positionCell_;
  std::string pendingCommandFile_;  // the argument's bytes: any file name the system allows
  QString programFolder_;
  std::unique_ptr<semantics::CodeListFolder> lists_;
  int beepCount_ = 0;

  // widgets, named as the controls they stand for
  QSlider* slider_ = nullptr;
  QFrame* frame_ = nullptr;
  std::array<ClickLabel*, kCellCount> cells_{};
  QLabel* lblInfo_ = nullptr;
  QLabel* lblSize_ = nullptr;
  ClickLabel* lblHelp_ = nullptr;
  QScrollArea* helpScroll_ = nullptr;
  CodeListPane* codeList_ = nullptr;
  DialoguePane* dialoguePane_ = nullptr;
  QWidget* dialogueHost_ = nullptr;
  QStatusBar* sbarInf_ = nullptr;
  QLabel* positionPanel_ = nullptr;
  QStatusBar* sbar_ = nullptr;
  QLabel* sbarPanel1_ = nullptr;
  QLabel* fileIcon_ = nullptr;
  QLabel* pathPanel_ = nullptr;
  QLabel* namePanel_ = nullptr;
  WindowLayoutApplier* layout_ = nullptr;

  // menus and commands
  QMenu* recordMenu_ = nullptr;
  QMenu* fileTypeMenu_ = nullptr;
  QAction* nOpen_ = nullptr;
  QAction* nOpenArchive_ = nullptr;
  QString lastArchive_;  // the archive picked last, where the next pick starts
  QAction* nNew_ = nullptr;
  QAction* nSave_ = nullptr;
  QAction* nSaveAs_ = nullptr;
  QAction* nExportJson_ = nullptr;
  QAction* nImportJson_ = nullptr;
  QAction* nExit_ = nullptr;
  QAction* nFirst_ = nullptr;
  QAction* nLast_ = nullptr;
  QAction* nNext_ = nullptr;
  QAction* nPrev_ = nullptr;
  QAction* nDelStand_ = nullptr;
  QAction* nDelFull_ = nullptr;
  QAction* nCopy_ = nullptr;
  QAction* nPaste_ = nullptr;
  QAction* nFormat_ = nullptr;
  QAction* nCurrent_ = nullptr;
  QAction* nEdit_ = nullptr;
  QAction* nOptions_ = nullptr;
  QAction* nHelp_ = nullptr;
  QAction* nAbout_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
};

}  // namespace zelkor::ui
