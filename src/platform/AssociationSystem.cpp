// The association operations for the running program in the system's own store.
#include <filesystem>

#include "platform/Association.h"
#include "platform/AssociationDesktop.h"
#include "platform/AssociationRegistry.h"
#include "platform/Paths.h"

namespace zelkor::platform {
namespace {

std::string CurrentExecutable() {
#ifdef _WIN32
  std::string dir = ExecutableDir();
  if (!dir.empty() && dir.back() != '\\') dir.push_back('\\');
  // With no folder known this is the bare file name, without a leading backslash.
  return dir + ExecutableBaseName() + ".exe";
#else
  std::error_code ec;
  // The link gives the running file's real path, whatever name or link it was started by. The
  // folder and base name below are used only when it cannot be read.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self.string();
  return (std::filesystem::path(ExecutableDir()) / ExecutableBaseName()).string();
#endif
}

}  // namespace

// Store and scheme are chosen together under one #ifdef, because the scheme's keys only mean
// something to the store of the same platform.
SystemAssociation SystemAssociationFor(const std::string& executablePath) {
  SystemAssociation system;
#ifdef _WIN32
  system.store = std::make_shared<RegistryAssociationStore>();
  system.scheme = RegistryScheme(executablePath);
#else
  system.store = std::make_shared<DesktopAssociationStore>(UserDataFolder(), UserConfigFolder());
  system.scheme = DesktopScheme(executablePath);
#endif
  return system;
}

bool IsNpcAssociated() {
  const SystemAssociation system = SystemAssociationFor(CurrentExecutable());
  // The scheme may be absent; testing it first keeps it from being dereferenced, and the answer is
  // then false. The call goes to the overload taking a store and a scheme.
  return system.scheme && IsNpcAssociated(*system.store, *system.scheme);
}
bool RegisterNpcAssociation() {
  const SystemAssociation system = SystemAssociationFor(CurrentExecutable());
  return system.scheme && RegisterNpcAssociation(*system.store, *system.scheme);
}
void RemoveNpcAssociation() {
  const SystemAssociation system = SystemAssociationFor(CurrentExecutable());
  if (system.scheme) RemoveNpcAssociation(*system.store, *system.scheme);
}

}  // namespace zelkor::platform
