#pragma once
// The editor's language: chosen once at start from our own preference (Zelkor.prefs.ini,
// "language=auto|ru|en"), else ZELKOR_LANG, else the system; taken by the core's texts and by
// Qt's (the editor's own and the toolkit's standard dialogs).
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

class QCoreApplication;

namespace zelkor::ui {

inline constexpr const char* kLanguageKey = "language";

// The preference as written ("auto", "ru", "en"); "auto" when missing or not one of these.
QString LanguagePreference(const QString& preferencesFile);
[[nodiscard]] bool WriteLanguagePreference(const QString& preferencesFile, const QString& choice);

// The language code the editor starts in: "ru", "pseudo" or a translation's ("en", ...).
std::string EditorLanguage(const QString& preferencesFile);

// Where the editor looks for Qt's own qtbase_<code>.qm after the system's folder: the package's
// share/zelkor/translations, and translations/ beside the executable (a portable copy).
QStringList ToolkitTranslationFolders();

// The core speaks code from now on, and Qt's translators for it are installed: for Russian the
// toolkit's Russian texts only (the editor's texts are written in Russian); otherwise the
// editor's compiled-in zelkor_<code>.qm and Qt's qtbase_<code>.qm. False when the editor's
// translation could not be loaded (the texts then stay Russian).
bool InstallTranslations(QCoreApplication& app, const std::string& code);

// The pseudo language for Qt: every text of the first wrapped translator that has one (or the
// source where none has) bracketed and lengthened, as the core's pseudo language does.
class PseudoTranslator : public QTranslator {
 public:
  explicit PseudoTranslator(std::vector<std::unique_ptr<QTranslator>> english, QObject* parent = nullptr);
  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }

 private:
  std::vector<std::unique_ptr<QTranslator>> english_;
};

}  // namespace zelkor::ui
