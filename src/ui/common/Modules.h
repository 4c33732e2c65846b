#pragma once
// The editor's parts that need a large library of their own (Qt Multimedia for the About chime,
// Qt SVG for the chain picture's SVG file, Graphviz for the chain picture's layout) live in small
// modules beside the program, loaded when the part is first used: the start loads none of those
// libraries. A module that is absent or does not load leaves its part out; the rest goes on.
#include <QFunctionPointer>
#include <QStringList>
#include <optional>

namespace zelkor::ui {

// The module names (a file libNAME.so, NAME.dll on Windows) and the one function each exports.
inline constexpr char kChimeModule[] = "zelkor-chime";
inline constexpr char kChimeFunction[] = "zelkor_chime_play";
inline constexpr char kSvgModule[] = "zelkor-svg";
inline constexpr char kSvgFunction[] = "zelkor_svg_save_scene";
inline constexpr char kDotModule[] = "zelkor-dot";
inline constexpr char kDotFunction[] = "zelkor_dot_lay_out";

// Where modules are looked for, in order: the folders of ZELKOR_MODULE_PATH (separated as in
// PATH) when it is set, else the executable's folder and the installed package's module folder.
QStringList ModuleFolders();

// Looks in these folders from now on (nullopt: the ones above again) and forgets what was looked
// up before; a module already loaded stays loaded. For tests, and a program that keeps its
// modules elsewhere.
void SetModuleFolders(const std::optional<QStringList>& folders);

// The address of `symbol` in module `name`, the module loaded on the first call; nullptr when no
// folder holds a module of that name that loads and exports it. The answer is kept.
QFunctionPointer ModuleSymbol(const char* name, const char* symbol);

template <typename Function>
Function* ModuleFunction(const char* name, const char* symbol) {
  return reinterpret_cast<Function*>(ModuleSymbol(name, symbol));
}

}  // namespace zelkor::ui
