#pragma once
// Each group of zelkor-tool commands registers itself here from its own source file, so the
// groups stay independent of each other and of main().
#include <functional>
#include <vector>

namespace CLI { class App; }

namespace zelkor::tool {

using CommandSetup = std::function<void(CLI::App& app)>;

std::vector<CommandSetup>& CommandRegistry();

struct CommandRegistrar {
  explicit CommandRegistrar(CommandSetup setup) { CommandRegistry().push_back(std::move(setup)); }
};

}  // namespace zelkor::tool
