#pragma once
// The left side of the dry-run window: the game state as controls (the character, approach,
// day, desire, item, grid, meanwhile scene, records said, a searchable list of facts with a check
// box each, the quests with a status each), read into and filled from a GameState.
#include <QWidget>
#include <optional>

#include "modindex/ModIndex.h"
#include "simulate/CodeNames.h"
#include "simulate/GameState.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTableWidget;

namespace zelkor::ui::simulate {

class StatePanel : public QWidget {
  Q_OBJECT

 public:
  explicit StatePanel(QWidget* parent = nullptr);

  // Takes the state the controls show as the one to keep; called before the index goes away,
  // so that the state goes on in the next one (another folder, or the same one read again).
  void KeepState();
  // Lists the script files of the index in the character box, keeping the choice by name.
  void SetIndex(const modindex::ModIndex* index, const zelkor::simulate::CodeNames& names);
  // The chosen script file, or nothing when the folder has none.
  std::optional<std::size_t> ChosenFile() const;
  void ChooseFile(const QString& name);
  // The state the controls show (with the chosen character's memory and SAID records).
  zelkor::simulate::GameState State() const;
  // Shows a state; the character stays as chosen.
  void SetState(const zelkor::simulate::GameState& state);

 signals:
  void changed();

 private:
  void FillFacts(const zelkor::simulate::CodeNames& names);
  void FillQuests(const zelkor::simulate::CodeNames& names);
  void FilterFacts(const QString& text);
  int ChosenProfile() const;
  int ProfileOf(std::optional<std::size_t> file) const;

  const modindex::ModIndex* index_ = nullptr;
  zelkor::simulate::GameState base_;  // what the controls do not show (other characters' memories)
  std::optional<std::size_t> shown_;   // the file whose memory and SAID records the controls show
  bool filling_ = false;

  QComboBox* npc_ = nullptr;
  QComboBox* approach_ = nullptr;
  QSpinBox* record_ = nullptr;
  QSpinBox* day_ = nullptr;
  QSpinBox* desire_ = nullptr;
  QSpinBox* item_ = nullptr;
  QSpinBox* amount_ = nullptr;
  QSpinBox* grid_ = nullptr;
  QSpinBox* lastDay_ = nullptr;
  QSpinBox* meanwhile_ = nullptr;
  QLineEdit* said_ = nullptr;
  QLineEdit* factFilter_ = nullptr;
  QListWidget* facts_ = nullptr;
  QTableWidget* quests_ = nullptr;
};

}  // namespace zelkor::ui::simulate
