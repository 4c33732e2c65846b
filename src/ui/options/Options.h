#pragma once
// The options dialog `Options`: page "Загрузка" extracts the built-in code tables into list
// files, page "Интерфейс" edits the program-wide switches and the *.npc association. The four
// immediate switches change the dialog's Settings the moment they are clicked (and are
// announced by switchesChanged); the choice of how the dialogue file is found is taken over
// when the dialog closes. Where the lists go and which association store is used are given by
// the caller, so tests run against temporary folders.
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "platform/Association.h"
#include "semantics/CodeKind.h"
#include "settings/Settings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;
class QPushButton;
class QStackedWidget;
class QTabBar;

namespace zelkor::ui {

class UserDialogs;

// The association as the dialog reaches it: the store and the entries for this executable.
// Without a scheme (an executable path that cannot be registered) the check reads false and
// the box does nothing.
struct OptionsAssociation {
  std::shared_ptr<platform::AssociationStore> store;  // nothing: no association at all
  std::optional<platform::AssociationScheme> scheme;
};

class Options : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidthTwips = 5280;
  static constexpr int kClientHeightTwips = 3360;
  static constexpr int kCloseAnimationMs = 300;

  // settings: the values the dialog starts from; listFolder: where the list files are written
  // (created when an extraction needs it).
  Options(const settings::Settings& settings, const QString& listFolder, OptionsAssociation association,
          UserDialogs& dialogs, QWidget* parent = nullptr);

  // The settings as they stand: the immediate switches at once, the dialogue-file choice
  // after closing. Every other field is passed through unchanged.
  const settings::Settings& settings() const { return settings_; }

  // Writes the list file of kind into the list folder, asking before a replacement when
  // askBeforeReplace is on; errors are shown. True when the file was written.
  bool Extract(semantics::CodeKind kind);
  // The seven lists in the order reactions, actions, triggers, items, names, accepted and
  // completed quests; each asks and reports on its own.
  void ExtractAll();

  // Where the dialog goes: centred over the main window's outer rectangle and kept wholly on
  // the screen (100 twips from the left or top edge, 100 from the right, 1100 from the bottom).
  static QRect Placement(const QRect& mainWindow, const QSize& dialogSize, const QRect& screen, double dpi);

  // Our own preference beside the close button: the interface language ("auto", "ru" or "en"),
  // which takes effect at the next start; "auto" until set.
  void SetLanguageChoice(const QString& choice);
  QString languageChoice() const;

  bool closing() const { return closing_; }
  void done(int result) override;

 signals:
  // One of the four immediate switches changed; the receiver may take them over at once.
  void switchesChanged(const zelkor::settings::Settings& settings);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildWidgets();
  QWidget* BuildListPage();
  QWidget* BuildInterfacePage();
  void LoadState();
  void SwitchPage();
  void OnAssociationChanged(bool checked);
  void OnDeriveNameChanged(bool checked);
  void OnRememberPathChanged(bool checked);
  void SetSwitch(bool settings::Settings::*field, bool value);
  void TakeOverDialogueChoice();
  bool IsAssociated() const;
  void ShowAssociation(bool associated);

  settings::Settings settings_;
  QString listFolder_;
  OptionsAssociation association_;
  UserDialogs& dialogs_;
  // The next change of CheckR is the dialog's own and must not touch the association.
  bool suppressAssocClick_ = false;
  bool closing_ = false;
  bool placed_ = false;

  QTabBar* tabStrip_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QCheckBox* check_ = nullptr;
  QLabel* listFolderLine_ = nullptr;  // where the extracted lists went
  QCheckBox* checkR_ = nullptr;
  QCheckBox* checkA_ = nullptr;
  QCheckBox* checkH_ = nullptr;
  QCheckBox* checkM_ = nullptr;
  QCheckBox* checkS_ = nullptr;
  QCheckBox* checkS1_ = nullptr;
  QCheckBox* checkUS_ = nullptr;
  QComboBox* language_ = nullptr;
  QPushButton* comOK_ = nullptr;
};

}  // namespace zelkor::ui
