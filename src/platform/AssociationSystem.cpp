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
  return dir + ExecutableBaseName() + ".exe";
#else
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self.string();
  return (std::filesystem::path(ExecutableDir()) / ExecutableBaseName()).string();
#endif
}

}  // namespace

#ifdef _WIN32
bool IsNpcAssociated() {
  RegistryAssociationStore store;
  return IsNpcAssociated(store, RegistryScheme(CurrentExecutable()));
}
bool RegisterNpcAssociation() {
  RegistryAssociationStore store;
  return RegisterNpcAssociation(store, RegistryScheme(CurrentExecutable()));
}
void RemoveNpcAssociation() {
  RegistryAssociationStore store;
  RemoveNpcAssociation(store, RegistryScheme(CurrentExecutable()));
}
#else
bool IsNpcAssociated() {
  const auto scheme = DesktopScheme(CurrentExecutable());
  if (!scheme) return false;
  DesktopAssociationStore store(UserDataFolder(), UserConfigFolder());
  return IsNpcAssociated(store, *scheme);
}
bool RegisterNpcAssociation() {
  const auto scheme = DesktopScheme(CurrentExecutable());
  if (!scheme) return false;
  DesktopAssociationStore store(UserDataFolder(), UserConfigFolder());
  return RegisterNpcAssociation(store, *scheme);
}
void RemoveNpcAssociation() {
  const auto scheme = DesktopScheme(CurrentExecutable());
  if (!scheme) return;
  DesktopAssociationStore store(UserDataFolder(), UserConfigFolder());
  RemoveNpcAssociation(store, *scheme);
}
#endif

}  // namespace zelkor::platform
