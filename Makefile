# make run   - installs what is missing, builds, and opens the sample file
# make test  - installs what is missing, builds, and runs every test
# make windows - cross-builds the editor, zelkor-tool and their tests for Windows, with the ZIP and
#                the installer (build-windows/; Qt for Windows is built once into ~/.cache/zelkor)
BUILD ?= build
WINBUILD ?= build-windows
JOBS  ?= $(shell nproc)
SAMPLE ?= examples/sample.npc
FUZZ_SECONDS ?= 20

.PHONY: all deps configure build windows windows-prepare run test bench clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@bash scripts/stage.sh build cmake --build $(BUILD) -j $(JOBS)

windows: deps
	@WINDOWS_JOBS=$(JOBS) HOST_BUILD=$(BUILD) bash scripts/windows.sh $(WINBUILD)

run: build
	@bash scripts/run.sh $(BUILD) $(SAMPLE)

# The Debian package and its contents, every fuzz target for a short bounded run on its seed
# corpus, the whole suite under the address/undefined/leak sanitizers, the plain suite, and the
# Windows build's tests under Wine with its packages. Qt for Windows, when the Windows stage will
# want it and has no cached copy, builds in the background meanwhile (scripts/windows.sh).
test: windows-prepare build
	@bash scripts/stage.sh "package check" bash scripts/package-check.sh $(BUILD)
	@FUZZ_BUILD_JOBS=$(JOBS) bash scripts/stage.sh fuzz bash scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)
	@QT_QPA_PLATFORM=offscreen SANITIZE_JOBS=$(JOBS) bash scripts/stage.sh sanitizers bash scripts/sanitize.sh build-asan
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen bash $(CURDIR)/scripts/stage.sh "plain suite" ctest --output-on-failure --timeout 300 -j $(JOBS)
	@WINDOWS_JOBS=$(JOBS) HOST_BUILD=$(BUILD) bash scripts/stage.sh windows bash scripts/windows.sh $(WINBUILD) --test

windows-prepare: deps
	@WINDOWS_JOBS=$(JOBS) bash scripts/windows.sh $(WINBUILD) --prepare

# Every benchmark runs; the target fails, naming them, when any of them failed or crashed.
bench: build
	@failed=; for b in $(BUILD)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  "$$b" || { echo "$$b failed with status $$?" >&2; failed="$$failed $${b##*/}"; }; \
	done; \
	if [ -n "$$failed" ]; then echo "failed benchmarks:$$failed" >&2; exit 1; fi

clean:
	rm -rf $(BUILD) $(WINBUILD)
