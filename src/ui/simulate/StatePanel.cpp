/*
 * Turns a simulated game state into controls and back. The last state set stays whole in base_;
 * State copies it and lays the control values over the copy, so whatever has no control survives.
 * SetIndex has to come first, because it makes the fact and quest rows that State and SetState go
 * through. Grid, last day and said records belong to one script file at a time, the one in shown_,
 * and a change of character files them under the old one before showing the new one. While
 * filling_ is set, changes to the controls are not announced.
 */
#include "ui/simulate/StatePanel.h"

#include <QComboBox>
#include <algorithm>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "simulate/GameCode.h"
#include "simulate/Simulator.h"

namespace zelkor::ui::simulate {

namespace sim = zelkor::simulate;

namespace {

// Pairs a label with the approach value that the box keeps as item data. State reads the data and
// not the row, so the order is free, except that SetState falls back to the first entry for an
// approach that is not listed.
struct ApproachChoice {
  const char* text;
  int approach;
};
const ApproachChoice kApproaches[] = {
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Дружески (1)"), sim::approach::kFriendly},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Прямо (2)"), sim::approach::kDirect},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Угроза (3)"), sim::approach::kThreaten},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Вербовка (4)"), sim::approach::kRecruit},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Передать предмет (6)"), sim::approach::kGivingItem},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Передача управления (10)"), sim::approach::kTrigger},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Начало разговора (8)"), sim::approach::kInitialQuote},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Повтор (5)"), sim::approach::kRepeat},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Купить или продать (28)"), sim::approach::kBuySell},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "«Кто ты?» (9)"), sim::approach::kWhoAreYou},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "НПЦ сам подходит (7)"), sim::approach::kInitiating},
    {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "Первая помощь (11)"), sim::approach::kFirstAid},
};

// A text's position is the numeric value of sim::QuestStatus: State casts the combo box index to
// that type and SetState casts it back, so the order here must follow the enum.
const char* const kQuestStatus[] = {QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "не начат"),
                                    QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "выполняется"),
                                    QT_TRANSLATE_NOOP("zelkor::ui::simulate::StatePanel", "завершён")};

// The range has to be set before the value: a new QSpinBox runs from 0 to 99 and would clamp a
// starting value of -1 to 0.
QSpinBox* Spin(QWidget* parent, const char* name, int low, int high, int value) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(low, high);
  s->setValue(value);
  return s;
}

}  // namespace

StatePanel::StatePanel(QWidget* parent) : QWidget(parent) {
  npc_ = new QComboBox(this);
  npc_->setObjectName(QStringLiteral("DryRunNpc"));
  // The box asks for little room of its own and takes its row's whole width (the tool tip has
  // the name too), so a long name neither widens the window nor is cut in a panel of usual width.
  npc_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  npc_->setMinimumContentsLength(16);
  approach_ = new QComboBox(this);
  approach_->setObjectName(QStringLiteral("DryRunApproach"));
  for (const auto& a : kApproaches) approach_->addItem(tr(a.text), a.approach);
  // Counted from 1 for the user, while GameState::triggerRecord counts from 0: State subtracts one
  // and SetState adds it again.
  record_ = Spin(this, "DryRunRecord", 1, sim::kScriptRecords, 1);
  day_ = Spin(this, "DryRunDay", 0, 65535, 1);
  desire_ = Spin(this, "DryRunDesire", 0, 255, 0);
  item_ = Spin(this, "DryRunItem", 0, 65535, 0);
  item_->setToolTip(tr("При передаче предмета: предмет, который передаёт игрок; иначе предмет, который есть у НПЦ"));
  amount_ = Spin(this, "DryRunAmount", 0, 1 << 30, 0);
  grid_ = Spin(this, "DryRunGrid", 0, 65535, 0);
  lastDay_ = Spin(this, "DryRunLastDay", 0, 255, 0);
  // The minimum, -1, stands for no scene: QSpinBox shows the special text at its minimum, and
  // State turns a negative value into an empty optional.
  meanwhile_ = Spin(this, "DryRunMeanwhile", -1, 16, -1);
  meanwhile_->setSpecialValueText(tr("нет"));
  said_ = new QLineEdit(this);
  said_->setObjectName(QStringLiteral("DryRunSaid"));
  said_->setPlaceholderText(tr("например 1,5,12"));
  factFilter_ = new QLineEdit(this);
  factFilter_->setObjectName(QStringLiteral("DryRunFactFilter"));
  factFilter_->setPlaceholderText(tr("Поиск факта по номеру или имени"));
  factFilter_->setClearButtonEnabled(true);
  facts_ = new QListWidget(this);
  facts_->setObjectName(QStringLiteral("DryRunFacts"));
  // A long name wraps within the list's width, so its "[вычисляет игра]" mark stays in sight.
  facts_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  facts_->setWordWrap(true);
  facts_->setResizeMode(QListView::Adjust);
  quests_ = new QTableWidget(sim::kQuestCount, 2, this);
  quests_->setObjectName(QStringLiteral("DryRunQuests"));
  quests_->horizontalHeader()->setVisible(false);
  quests_->verticalHeader()->setVisible(false);
  quests_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  quests_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

  auto* form = new QFormLayout;
  // A caption and its box that do not fit side by side (a longer language) take two lines
  // instead of cutting the box.
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  // The character's box has a row of its own, the panel's whole width, for long names.
  auto* npcLabel = new QLabel(tr("Персонаж:"), this);
  npcLabel->setBuddy(npc_);
  form->addRow(tr("Подход:"), approach_);
  form->addRow(tr("Запись (для передачи управления):"), record_);
  form->addRow(tr("День:"), day_);
  form->addRow(tr("Отношение (желание говорить):"), desire_);
  form->addRow(tr("Предмет:"), item_);
  form->addRow(tr("Сумма денег:"), amount_);
  form->addRow(tr("Клетка НПЦ:"), grid_);
  form->addRow(tr("Последний день разговора:"), lastDay_);
  form->addRow(tr("Сцена «тем временем»:"), meanwhile_);
  form->addRow(tr("Уже сказанные записи:"), said_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* npcRow = new QHBoxLayout;
  npcRow->addWidget(npcLabel);
  npcRow->addWidget(npc_, 1);
  layout->addLayout(npcRow);
  layout->addLayout(form);
  layout->addWidget(new QLabel(tr("Факты (триггеры):"), this));
  layout->addWidget(factFilter_);
  layout->addWidget(facts_, 3);
  layout->addWidget(new QLabel(tr("Квесты:"), this));
  layout->addWidget(quests_, 2);

  // SetState changes many controls in a row; without the guard each step would announce a state
  // that is only half filled in.
  auto emitChanged = [this] {
    if (!filling_) emit changed();
  };
  for (QSpinBox* s : {record_, day_, desire_, item_, amount_, grid_, lastDay_, meanwhile_}) {
    connect(s, &QSpinBox::valueChanged, this, emitChanged);
  }
  connect(approach_, &QComboBox::currentIndexChanged, this, emitChanged);
  connect(npc_, &QComboBox::currentIndexChanged, this, [this, emitChanged] {
    // Another character: show its memory from the state kept so far.
    if (filling_) return;
    // The box already stands on the new character, but shown_ still names the old one, so State
    // files the memory and said records under the old one. Only SetState moves shown_ on.
    const sim::GameState keep = State();  // with the memory of the character shown until now
    SetState(keep);
    emitChanged();
  });
  connect(said_, &QLineEdit::textChanged, this, emitChanged);
  connect(facts_, &QListWidget::itemChanged, this, emitChanged);
  // Filtering hides rows and changes no fact, so it does not emit changed; State reads the hidden
  // rows too.
  connect(factFilter_, &QLineEdit::textChanged, this, &StatePanel::FilterFacts);
}

// Must run while index_ still points at the old index, since State asks it for the profile and the
// said key of shown_. Without an index, or before the fact rows exist, base_ stays as it was.
void StatePanel::KeepState() {
  if (index_ != nullptr && facts_->count() > 0) base_ = State();
}

void StatePanel::SetIndex(const modindex::ModIndex* index, const sim::CodeNames& names) {
  // Clearing and refilling the box fires currentIndexChanged. The flag keeps that handler from
  // calling State with shown_, a position in the old index, against the new one.
  filling_ = true;
  // The part before the first space identifies the file; the rest of the text is a caption that
  // depends on names.
  const QString chosen = npc_->currentText().section(QLatin1Char(' '), 0, 0);
  index_ = index;
  npc_->clear();
  if (index_ != nullptr) {
    for (std::size_t f = 0; f < index_->NpcFiles().size(); ++f) {
      const auto& entry = index_->NpcFiles()[f];
      if (!entry.Readable()) continue;
      QString text = QString::fromStdString(entry.name);
      // 000's records are run by the player's mercenaries, not by the character of profile 0.
      if (entry.profile == 0) text += QStringLiteral("  ") + tr("(сценарий наёмников игрока)");
      else if (entry.profile) text += QStringLiteral("  ") + QString::fromStdString(names.Npc(*entry.profile));
      // The row is not the file's position, because unreadable files are skipped: if file 0 is
      // unreadable, row 0 holds file 1. So the position travels as item data.
      npc_->addItem(text, static_cast<qulonglong>(f));
      npc_->setItemData(npc_->count() - 1, text, Qt::ToolTipRole);
    }
  }
  // The form puts the box under its caption rather than narrow it below its longest name.
  npc_->setMinimumWidth(npc_->sizeHint().width());
  // The first row is the fallback, as ChooseFile leaves the choice alone when the old name is
  // gone. In an empty box the index stays -1.
  npc_->setCurrentIndex(0);
  ChooseFile(chosen);
  // The rows are made once and reused for later indexes. They must exist before SetState, which
  // dereferences the combo box of each quest.
  if (facts_->count() == 0) {
    FillFacts(names);
    FillQuests(names);
  }
  // SetState clears filling_ at its end, so it has to stay the last step here that touches a
  // control.
  SetState(base_);  // the controls show the state kept, for the character now chosen
  filling_ = false;
}

void StatePanel::FillFacts(const sim::CodeNames& names) {
  for (int f = 0; f < sim::kFactCount; ++f) {
    QString text = QString::fromStdString(names.Fact(f));
    if (sim::IsComputedFact(f)) text += QStringLiteral("  ") + tr("[вычисляет игра]");
    auto* item = new QListWidgetItem(text, facts_);
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The item is already in the list, so this fires itemChanged; SetIndex has filling_ set
    // meanwhile.
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, f);
    const QString computed = tr("Этот факт игра вычисляет сама при каждой проверке; здесь он задаётся вручную");
    item->setToolTip(sim::IsComputedFact(f) ? text + QStringLiteral("\n") + computed : text);
  }
}

void StatePanel::FillQuests(const sim::CodeNames& names) {
  for (int q = 0; q < sim::kQuestCount; ++q) {
    auto* name = new QTableWidgetItem(QString::fromStdString(names.Quest(q)));
    name->setFlags(Qt::ItemIsEnabled);
    quests_->setItem(q, 0, name);
    auto* status = new QComboBox(quests_);
    status->setObjectName(QStringLiteral("DryRunQuest%1").arg(q));
    for (const char* s : kQuestStatus) status->addItem(tr(s));
    connect(status, &QComboBox::currentIndexChanged, this, [this] {
      if (!filling_) emit changed();
    });
    // The table takes ownership of the box. State and SetState fetch it by row and cast it without
    // a check, so column 1 must hold a QComboBox in every quest row.
    quests_->setCellWidget(q, 1, status);
  }
}

void StatePanel::FilterFacts(const QString& text) {
  for (int i = 0; i < facts_->count(); ++i) {
    QListWidgetItem* item = facts_->item(i);
    item->setHidden(!text.isEmpty() && !item->text().contains(text, Qt::CaseInsensitive));
  }
}

// The result is a position in index_->NpcFiles(), so it means something only together with the
// index that filled the box.
std::optional<std::size_t> StatePanel::ChosenFile() const {
  if (npc_->currentIndex() < 0) return std::nullopt;
  return static_cast<std::size_t>(npc_->currentData().toULongLong());
}

// Ignores case and leaves the choice alone when no name matches. Outside SetIndex a new row passes
// through the currentIndexChanged handler, so the edits for the old character are kept first.
void StatePanel::ChooseFile(const QString& name) {
  for (int i = 0; i < npc_->count(); ++i) {
    if (npc_->itemText(i).section(QLatin1Char(' '), 0, 0).compare(name, Qt::CaseInsensitive) == 0) {
      npc_->setCurrentIndex(i);
      return;
    }
  }
}

int StatePanel::ChosenProfile() const { return ProfileOf(ChosenFile()); }

// No file, no index and a file for which RunsAs gives no profile all end in kNoProfile; State and
// SetState then look up the memory under that value.
int StatePanel::ProfileOf(std::optional<std::size_t> file) const {
  if (!file || index_ == nullptr) return sim::profile::kNoProfile;
  return sim::RunsAs(*index_, *file).value_or(sim::profile::kNoProfile);
}

// Works on a copy and changes nothing in the panel: base_ moves on only in SetState and KeepState.
sim::GameState StatePanel::State() const {
  sim::GameState s = base_;
  s.approach = approach_->currentData().toInt();
  s.triggerRecord = record_->value() - 1;
  s.day = day_->value();
  s.desire = desire_->value();
  s.meanwhile = meanwhile_->value() < 0 ? std::nullopt : std::optional<int>(meanwhile_->value());
  for (int i = 0; i < facts_->count(); ++i) {
    const QListWidgetItem* item = facts_->item(i);
    s.SetFact(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
  }
  for (int q = 0; q < sim::kQuestCount; ++q) {
    const auto* box = static_cast<QComboBox*>(quests_->cellWidget(q, 1));
    s.quests[static_cast<std::size_t>(q)] = static_cast<sim::QuestStatus>(box->currentIndex());
  }
  // Uses shown_ and not the current choice: during a change of character the two differ, and the
  // controls still hold the old one's values.
  const int profile = ProfileOf(shown_);
  sim::ProfileMemory& m = s.Memory(profile);
  m.grid = grid_->value();
  m.lastSpokenDay = lastDay_->value();
  // The item box has two meanings. With kGivingItem it and the amount describe what the player
  // hands over; with another approach the amount is not read, and an item above 0 joins the
  // character's inventory.
  if (s.approach == sim::approach::kGivingItem) {
    s.given.item = item_->value();
    s.given.amount = amount_->value();
  } else if (item_->value() > 0 && std::find(m.inventory.begin(), m.inventory.end(), item_->value()) == m.inventory.end()) {
    // As each call starts from base_, typing 123 digit by digit does not leave 1 and 12 in the
    // inventory.
    m.inventory.push_back(item_->value());
  }
  if (const auto file = shown_; file && index_ != nullptr) {
    const std::string key = sim::SaidKey(*index_, *file);
    // Erased first, so that a number deleted from the text is forgotten as well.
    s.said.erase(key);
    for (const QString& part : said_->text().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      bool ok = false;
      // The text "1, 5,x,0" marks records 0 and 4: the space is trimmed, x is not a number and 0
      // is below the first record. Parts that do not fit are dropped silently.
      const int r = part.trimmed().toInt(&ok);
      if (ok && r >= 1 && r <= sim::kScriptRecords) s.SetSaid(key, r - 1, true);
    }
  }
  return s;
}

void StatePanel::SetState(const sim::GameState& state) {
  filling_ = true;
  // The argument may be base_ itself, as in SetIndex; nothing below changes base_, so it can still
  // be read from.
  base_ = state;
  shown_ = ChosenFile();
  // findData gives -1 for an approach that the box does not list, and max turns that into the
  // first row.
  approach_->setCurrentIndex(std::max(0, approach_->findData(state.approach)));
  record_->setValue(state.triggerRecord + 1);
  day_->setValue(state.day);
  desire_->setValue(state.desire);
  meanwhile_->setValue(state.meanwhile.value_or(-1));
  for (int i = 0; i < facts_->count(); ++i) {
    QListWidgetItem* item = facts_->item(i);
    item->setCheckState(state.Fact(item->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
  }
  for (int q = 0; q < sim::kQuestCount; ++q) {
    static_cast<QComboBox*>(quests_->cellWidget(q, 1))->setCurrentIndex(static_cast<int>(state.Quest(q)));
  }
  const sim::ProfileMemory& m = state.Memory(ChosenProfile());
  grid_->setValue(m.grid);
  lastDay_->setValue(m.lastSpokenDay);
  // Shows just the first inventory item. With {12, 40} the box shows 12; State finds 12 already
  // there and adds nothing, and 40 survives through base_.
  item_->setValue(state.approach == sim::approach::kGivingItem ? state.given.item : (m.inventory.empty() ? 0 : m.inventory.front()));
  amount_->setValue(state.given.amount);
  QStringList said;
  if (const auto file = ChosenFile(); file && index_ != nullptr) {
    for (int r = 0; r < sim::kScriptRecords; ++r) {
      // Records 0, 4 and 11 become "1,5,12", the form that State parses.
      if (state.Said(sim::SaidKey(*index_, *file), r)) said << QString::number(r + 1);
    }
  }
  said_->setText(said.join(QLatin1Char(',')));
  // Nothing is announced from here; a caller that wants changed emits it itself, as the character
  // handler does.
  filling_ = false;
}

}  // namespace zelkor::ui::simulate
