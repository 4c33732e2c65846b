// The editor's entry point: everything else lives in zelkor_ui.
#include "ui/application/Application.h"

int main(int argc, char** argv) { return zelkor::ui::RunEditor(argc, argv); }
