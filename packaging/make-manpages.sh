#!/usr/bin/env bash
# Writes the manual pages zelkor.1.gz and zelkor-tool.1.gz into OUT_DIR, the tool's page from
# its own --help texts (every subcommand, and the subcommands of those), so the page never
# drifts from the program.
#
#   packaging/make-manpages.sh ZELKOR_TOOL OUT_DIR VERSION
set -euo pipefail
tool="$1"
out="$2"
version="$3"
mkdir -p "$out"

# Text as groff reads it: backslashes doubled, a line that starts with . or ' escaped.
escape() { sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\&\\1/" -e 's/-/\\-/g'; }
help_of() { "$tool" "$@" --help | sed "s|^Usage: [^ ]*zelkor-tool|Usage: zelkor-tool|"; }
subcommands_of() { help_of "$@" | awk '/^Subcommands:/ {on=1; next} on && /^  [a-z]/ {print $1}'; }
date="$(date -u -d "@${SOURCE_DATE_EPOCH:-$(date +%s)}" +%Y-%m-%d)"

{
  echo ".TH ZELKOR-TOOL 1 \"$date\" \"zelkor $version\" \"User Commands\""
  echo ".SH NAME"
  echo "zelkor-tool \\- batch work on Jagged Alliance 2 NPC script and dialogue files"
  echo ".SH SYNOPSIS"
  echo ".B zelkor-tool"
  echo ".I SUBCOMMAND"
  echo "[\\fIOPTIONS\\fR]"
  echo ".SH DESCRIPTION"
  echo "The command-line companion of the \\fBzelkor\\fR(1) editor: it describes, lints and converts"
  echo "NPC script files (*.npc), exports them to and imports them from the JSON form of the open-source"
  echo "engine, dumps, exports and imports dialogue files (*.EDT) in any text edition, prints and"
  echo "extracts the code lists, compares and merges files and mod folders, checks and cross-references"
  echo "a whole mod folder, draws its chains of records as a graph, and runs a conversation dry."
  echo ".PP"
  echo ".nf"
  help_of | escape
  echo ".fi"
  echo ".SH SUBCOMMANDS"
  for sub in $(subcommands_of); do
    echo ".SS $sub"
    echo ".nf"
    help_of "$sub" | escape
    echo ".fi"
    for inner in $(subcommands_of "$sub"); do
      echo ".SS \"$sub $inner\""
      echo ".nf"
      help_of "$sub" "$inner" | escape
      echo ".fi"
    done
  done
  echo ".SH ENVIRONMENT"
  echo ".TP"
  echo ".B ZELKOR_HOME"
  echo "The folder of the code list files when no \\-\\-lists is given, as for the editor."
  echo ".TP"
  echo ".B ZELKOR_LANG"
  echo "The language of the messages and tables (ru or en) when no \\-\\-lang is given; else the locale"
  echo "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Russian for ru and for the C and POSIX locales, English"
  echo "for every other language. Exit statuses and JSON keys are the same in every language."
  echo ".SH SEE ALSO"
  echo "\\fBzelkor\\fR(1); the manual in /usr/share/zelkor/Zelkor.en.html (English) and"
  echo "/usr/share/zelkor/Zelkor.html (Russian)"
} >"$out/zelkor-tool.1"

{
  echo ".TH ZELKOR 1 \"$date\" \"zelkor $version\" \"User Commands\""
  echo ".SH NAME"
  echo "zelkor \\- editor for Jagged Alliance 2 NPC script and dialogue files"
  echo ".SH SYNOPSIS"
  echo ".B zelkor"
  echo "[\\fIFILE.npc\\fR]"
  echo ".br"
  echo ".B zelkor"
  echo "help | /help | /? | ?"
  echo ".SH DESCRIPTION"
  echo "Zelkor edits the NPC script files (*.npc) of Jagged Alliance 2 and Unfinished Business in"
  echo "both layouts (the standard one and that of the Russian edition), one 32\\-byte record at a"
  echo "time, with a description of what the field under the mouse does; its dialogue pane edits the"
  echo "matching dialogue file (*.EDT). The interface is in Russian or in English (see ENVIRONMENT)."
  echo ".PP"
  echo "With a file name, the editor opens that file. The argument help, /help, /? or ? (in any"
  echo "letter case) shows the usage text and ends."
  echo ".SH FILES"
  echo ".TP"
  echo ".I ~/.config/Zelkor/Zelkor.ini"
  echo "The settings, written at every exit (beside the executable for a copy outside the system folders)."
  echo ".TP"
  echo ".I ~/.local/share/Zelkor/"
  echo "The code list files (Npc.txt, Trigg.txt, Items.txt, Q_Input.txt, Q_Output.txt, Action.txt, React.txt)."
  echo ".TP"
  echo ".I /usr/share/zelkor/Zelkor.html, /usr/share/zelkor/Zelkor.en.html"
  echo "The manual, in Russian and in English; F1 opens the one of the interface's language."
  echo ".TP"
  echo ".I ~/.config/Zelkor/Zelkor.prefs.ini"
  echo "Preferences of the editor's own beside the settings, among them language=auto|ru|en, the"
  echo "interface language chosen in the options dialog, taken at the next start."
  echo ".SH ENVIRONMENT"
  echo ".TP"
  echo ".B ZELKOR_HOME"
  echo "One folder for the settings and the code lists."
  echo ".TP"
  echo ".B ZELKOR_LANG"
  echo "The interface language (ru or en) when the options dialog leaves it to the system; else the"
  echo "locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Russian for ru and for the C and POSIX locales,"
  echo "English for every other language."
  echo ".SH SEE ALSO"
  echo "\\fBzelkor-tool\\fR(1)"
} >"$out/zelkor.1"

gzip -9nf "$out/zelkor.1" "$out/zelkor-tool.1"
