/*
 * Finds functions in libraries loaded at run time and remembers the answers. A lookup checks the
 * remembered results, then searches the folders in order. One registry holds the folders, results
 * and loaded libraries, and the public functions lock its mutex before using it.
 */
#include "ui/common/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zelkor::ui {
namespace {

struct Registry {
  QMutex mutex;
  std::optional<QStringList> folders;  // unset: the default ones
  std::map<std::pair<QString, QString>, QFunctionPointer> found;
  // Kept, never unloaded, for the program's life: a module's code must stay mapped while
  // anything it made is alive (destroying a QLibrary leaves its library loaded).
  std::vector<std::unique_ptr<QLibrary>> libraries;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

QStringList DefaultFolders() {
  const QByteArray path = qgetenv("ZELKOR_MODULE_PATH");
  // When set, the variable replaces the default folders entirely, and empty parts of its list are
  // skipped.
  if (!path.isNull()) {
    return QString::fromLocal8Bit(path).split(QDir::listSeparator(), Qt::SkipEmptyParts);
  }
  const QString program = QCoreApplication::applicationDirPath();
  QStringList folders{program};
#ifdef ZELKOR_MODULE_DIR_FROM_BIN
  folders << QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(ZELKOR_MODULE_DIR_FROM_BIN));
#endif
  return folders;
}

// The caller must hold the registry's mutex, as the list of libraries is changed here.
QFunctionPointer Load(Registry& r, const QStringList& folders, const QString& name, const char* symbol) {
  for (const QString& folder : folders) {
    auto library = std::make_unique<QLibrary>(QDir(folder).filePath(name));
    if (library->load()) {
      if (QFunctionPointer f = library->resolve(symbol)) {
        r.libraries.push_back(std::move(library));
        return f;
      }
      // A library without the symbol is let go, and the search moves on to the next folder.
      library->unload();
    }
  }
  return nullptr;
}

}  // namespace

QStringList ModuleFolders() {
  Registry& r = TheRegistry();
  QMutexLocker lock(&r.mutex);
  return r.folders ? *r.folders : DefaultFolders();
}

void SetModuleFolders(const std::optional<QStringList>& folders) {
  Registry& r = TheRegistry();
  QMutexLocker lock(&r.mutex);
  r.folders = folders;
  // Results from the old folders, failures included, are forgotten; libraries already loaded stay.
  r.found.clear();
}

QFunctionPointer ModuleSymbol(const char* name, const char* symbol) {
  Registry& r = TheRegistry();
  QMutexLocker lock(&r.mutex);
  const auto key = std::make_pair(QString::fromLatin1(name), QString::fromLatin1(symbol));
  const auto known = r.found.find(key);
  if (known != r.found.end()) return known->second;
  const QFunctionPointer f = Load(r, r.folders ? *r.folders : DefaultFolders(), key.first, symbol);
  // A null result is remembered too, so a missing module is not searched for again until the
  // folders are set anew.
  r.found.emplace(key, f);
  return f;
}

}  // namespace zelkor::ui
