/*
 * Chooses the editor's language and installs the Qt translators for it. The stored preference is
 * checked against the known codes and passed to the core, which settles the language. Installation
 * then sets the core's language first and asks the core which catalogues to load. Translators are
 * handed to the application once they are installed, and the pseudo language wraps the English
 * ones instead of having a catalogue.
 */
#include "ui/application/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "l10n/LanguageChoice.h"
#include "l10n/Tr.h"
#include "settings/OwnPreferences.h"
#include "ui/application/Application.h"

// The compiled-in .qm files (src/ui/CMakeLists.txt).
static void InitTranslationResources() { Q_INIT_RESOURCE(translations); }

namespace zelkor::ui {

namespace {

// "auto", "ru" or the code of a compiled-in translation.
bool IsChoice(const QString& value) {
  if (value == QLatin1String("auto") || value == QLatin1String("ru")) return true;
  for (const std::string& code : l10n::TranslationCodes()) {
    if (value == QString::fromStdString(code)) return true;
  }
  return false;
}

// A translator of Qt's own texts for code, from the system's folder or one of ours.
std::unique_ptr<QTranslator> ToolkitTranslator(const QString& code) {
  // The system's folder is tried first, then the editor's own; the first file that loads wins.
  QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
  folders += ToolkitTranslationFolders();
  auto translator = std::make_unique<QTranslator>();
  for (const QString& folder : folders) {
    if (translator->load(QStringLiteral("qtbase_") + code, folder)) return translator;
  }
  return nullptr;
}

}  // namespace

QString LanguagePreference(const QString& preferencesFile) {
  // No preferences file means no stored choice.
  if (preferencesFile.isEmpty()) return QStringLiteral("auto");
  const auto value = settings::ReadOwnPreferences(preferencesFile.toStdString()).Get(kLanguageKey);
  const QString choice = value ? QString::fromStdString(*value) : QString();
  return IsChoice(choice) ? choice : QStringLiteral("auto");
}

bool WriteLanguagePreference(const QString& preferencesFile, const QString& choice) {
  // Refuses a value that reading would turn back into "auto".
  if (preferencesFile.isEmpty() || !IsChoice(choice)) return false;
  // The file is read first and one key changed, so the other preferences are written back with it.
  auto prefs = settings::ReadOwnPreferences(preferencesFile.toStdString());
  // An unchanged choice counts as success without touching the file.
  if (prefs.Get(kLanguageKey) == choice.toStdString()) return true;
  prefs.Set(kLanguageKey, choice.toStdString());
  return settings::WriteOwnPreferences(preferencesFile.toStdString(), prefs).ok();
}

std::string EditorLanguage(const QString& preferencesFile) {
  const QString choice = LanguagePreference(preferencesFile);
  // "auto" is passed as an empty string, which leaves the choice to the core.
  return l10n::ChooseLanguage(choice == QLatin1String("auto") ? std::string() : choice.toStdString());
}

QStringList ToolkitTranslationFolders() {
  const QString exe = QCoreApplication::applicationDirPath();
  // For a program in /opt/z/bin these are /opt/z/bin/../share/zelkor/translations and
  // /opt/z/bin/translations.
  return {QDir(exe).absoluteFilePath(QStringLiteral("../share/zelkor/translations")),
          QDir(exe).absoluteFilePath(QStringLiteral("translations"))};
}

bool InstallTranslations(QCoreApplication& app, const std::string& code) {
  // Must come first: the questions put to the core below are answered for this language.
  l10n::UseLanguage(code);
  if (l10n::IsRussian()) {
    (void)InstallRussianToolkitTexts(app);
    // Still a success without the toolkit's texts, because the editor's own are Russian in the
    // source.
    return true;
  }
  // Registers the compiled-in files; the ":/translations" path below needs them.
  InitTranslationResources();
  // The pseudo language is made from English, so it loads the "en" catalogue.
  const QString catalog = QString::fromStdString(l10n::CurrentLanguageCode() == "pseudo" ? std::string("en")
                                                                                          : l10n::CurrentLanguageCode());
  auto own = std::make_unique<QTranslator>();
  const bool loaded = own->load(QStringLiteral(":/translations/zelkor_") + catalog);
  std::unique_ptr<QTranslator> toolkit = ToolkitTranslator(catalog);
  // The editor's translator goes in before the toolkit's, so it is asked first. With neither
  // loaded the wrapper still works, on the source texts.
  if (l10n::CurrentLanguage() == l10n::Language::Pseudo) {
    std::vector<std::unique_ptr<QTranslator>> english;
    if (loaded) english.push_back(std::move(own));
    if (toolkit) english.push_back(std::move(toolkit));
    QCoreApplication::installTranslator(new PseudoTranslator(std::move(english), &app));
    return loaded;
  }
  // Ownership passes from the smart pointer to the application. The toolkit's translator stays
  // installed even if the editor's own failed to load.
  if (toolkit) {
    toolkit->setParent(&app);
    QCoreApplication::installTranslator(toolkit.release());
  }
  if (!loaded) return false;
  own->setParent(&app);
  // Installed last, so it is asked first.
  return QCoreApplication::installTranslator(own.release());
}

PseudoTranslator::PseudoTranslator(std::vector<std::unique_ptr<QTranslator>> english, QObject* parent)
    : QTranslator(parent), english_(std::move(english)) {}

QString PseudoTranslator::translate(const char* context, const char* sourceText, const char* disambiguation,
                                    int n) const {
  // An empty result tells Qt that there is no translation; without this, an empty text would be
  // given to the pseudo conversion.
  if (!sourceText || !*sourceText) return {};
  QString text;
  for (const auto& translator : english_) {
    // An empty answer means this translator does not know the text, so the next one is asked.
    text = translator->translate(context, sourceText, disambiguation, n);
    if (!text.isEmpty()) break;
  }
  if (text.isEmpty()) text = QString::fromUtf8(sourceText);
  return QString::fromStdString(l10n::PseudoText(text.toStdString()));
}

}  // namespace zelkor::ui
