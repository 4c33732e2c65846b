#pragma once
// The Windows side of the *.npc association: the per-user classes of the registry
// (HKEY_CURRENT_USER\Software\Classes), which need no administrator rights and which the
// system merges into HKEY_CLASSES_ROOT. Keys are paths below that root ("Zelkor\Shell"),
// values their default (unnamed) string value, UTF-8 here and UTF-16 in the registry.
#ifdef _WIN32
#include "platform/Association.h"

namespace zelkor::platform {

class RegistryAssociationStore : public AssociationStore {
 public:
  std::optional<std::string> Read(const std::string& key) override;
  [[nodiscard]] bool Write(const std::string& key, const std::string& value) override;
  bool Remove(const std::string& key) override;
  void Publish(bool registered) override;  // tells the shell that associations changed
};

}  // namespace zelkor::platform
#endif
