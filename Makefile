# Two commands do all of the set-up: `make run` and `make test`.
# Every Debian package the project needs is listed once, here.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WASM_BUILD ?= build-wasm
WEB_BUILD  ?= build-web
FUZZ_SECONDS ?= 60
JOBS       ?= $(shell nproc)
PREFIX     ?= /usr/local

PACKAGES := cmake ninja-build g++ pkg-config \
            qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite \
            googletest libgtest-dev libgmock-dev libbenchmark-dev \
            fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 fontconfig-config \
            xvfb xauth x11-utils xdotool faketime clang-format \
            dbus-daemon dbus-bin at-spi2-core python3-pyatspi orca \
            dpkg-dev file desktop-file-utils appstream ccache qt6-translations-l10n \
            poppler-utils

# Only `make bench` needs these: the peer it is measured against (kbruch, a Qt fraction trainer
# that pulls in a good part of KDE), the profiler, and strace for the system calls before the map
# (bench/compare/syscalls_before_map.py). Kept apart so that `make test` stays lean.
BENCH_PACKAGES := kbruch valgrind libx11-dev strace

# Only `make fuzz` needs these: clang and its libFuzzer runtime.
FUZZ_PACKAGES := clang libclang-rt-14-dev

# The core as WebAssembly (`make wasm`, and the wasm half of `make test`): Debian's emscripten with
# its clang, lld and binaryen, and node to run the tests. Kept apart, like the benchmark's peer.
WASM_PACKAGES := emscripten nodejs

# The browser page (`make web`, and its tests in `make test`): node for esbuild and TypeScript
# (whose pinned versions come from web/package-lock.json through `npm ci`) and Debian's chromium,
# which playwright-core drives so that no browser is downloaded. Debian's own nodejs comes
# without npm; NodeSource's carries it, so npm is installed only where it is missing.
WEB_PACKAGES := nodejs chromium

# LeakSanitizer stays off: Qt keeps one-time allocations until exit. Every UBSan report stops the
# test (the build has -fno-sanitize-recover), with its stack.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps bench-deps fuzz-deps wasm-deps web-deps configure build run test bench asan fuzz wasm web bench-web approve-web-screenshots pictures-sheet screenshots approve-screenshots install package format clean

# Installs only those of the packages in $(1) that are missing, so a second run costs one dpkg
# query.
define install_missing
@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

bench-deps: deps
	$(call install_missing,$(BENCH_PACKAGES))

fuzz-deps: deps
	$(call install_missing,$(FUZZ_PACKAGES))

wasm-deps: deps
	$(call install_missing,$(WASM_PACKAGES))

web-deps: wasm-deps
	$(call install_missing,$(WEB_PACKAGES))
	@command -v npm >/dev/null || { $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends npm; }
	@if [ ! -f web/node_modules/.package-lock.json ] || \
	    [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then \
	  cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund; \
	fi

# The four builds are configured from CMakePresets.json (default, asan, fuzz, wasm); -B keeps the
# folder overridable.
$(BUILD)/build.ninja: | deps
	cmake --preset default -B $(BUILD)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/Korvina

# The whole suite, then the core's unit tests as WebAssembly under node (a build in $(WASM_BUILD)),
# then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (a build in
# $(ASAN_BUILD)). On a built tree nothing is configured or compiled again.
test: build web-deps $(WASM_BUILD)/build.ninja $(ASAN_BUILD)/build.ninja
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(wasm_build_and_test)
	$(asan_build_and_test)

# Every benchmark on its own, then the comparison with the bare Qt window and kbruch under one
# Xvfb server, whose table comes next, and last the browser page's timings. Configured again so that the comparison sees the packages
# bench-deps may just have installed.
bench: bench-deps
	cmake --preset default -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	cmake --build $(BUILD) --target run-benchmarks
	cmake --build $(BUILD) --target run-comparison
	$(MAKE) bench-web

# The browser page's timings in chromium and its size (web/bench/timing.mjs).
bench-web: web
	cd web && node bench/timing.mjs $(CURDIR)/$(WEB_BUILD)/korvina.html

# AddressSanitizer + UndefinedBehaviorSanitizer build and test run alone.
$(ASAN_BUILD)/build.ninja: | deps
	cmake --preset asan -B $(ASAN_BUILD)

define asan_build_and_test
cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)
endef

asan: deps $(ASAN_BUILD)/build.ninja
	$(asan_build_and_test)

# The libraries without Qt and their unit tests, built with emscripten and run under node.
$(WASM_BUILD)/build.ninja: | wasm-deps
	cmake --preset wasm -B $(WASM_BUILD)

define wasm_build_and_test
cmake --build $(WASM_BUILD) -j $(JOBS)
	cd $(WASM_BUILD) && ctest --output-on-failure -j $(JOBS)
endef

wasm: web-deps $(WASM_BUILD)/build.ninja
	$(wasm_build_and_test)

# The browser page, one self-contained file: $(WEB_BUILD)/korvina.html. Its tests (in chromium)
# run with the WebAssembly build's, in `make test` and `make wasm`.
web: web-deps $(WASM_BUILD)/build.ninja
	cmake --build $(WASM_BUILD) -j $(JOBS) --target korvina_web
	mkdir -p $(WEB_BUILD)
	cp $(WASM_BUILD)/web/korvina.html $(WEB_BUILD)/korvina.html
	@echo "$(WEB_BUILD)/korvina.html: $$(stat -c %s $(WEB_BUILD)/korvina.html) bytes, $$(gzip -9c $(WEB_BUILD)/korvina.html | wc -c) with gzip -9"

# Copies the page's screenshots that the last browser test run found changed over the approved
# ones in web/test/approved/.
approve-web-screenshots:
	cd web && node test/approve.mjs $(CURDIR)/$(WASM_BUILD)/web/screenshot-differences

# libFuzzer under clang with both sanitizers: each target for FUZZ_SECONDS, starting from the
# committed seeds. New inputs are kept in $(FUZZ_BUILD)/corpus/<target>; a finding is written to
# $(FUZZ_BUILD)/<target>-crash-<hash> and fails the run.
$(FUZZ_BUILD)/build.ninja: | fuzz-deps
	cmake --preset fuzz -B $(FUZZ_BUILD)

fuzz: fuzz-deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@for t in parse evaluate gauss_command kept_exercise prozesse_cell; do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t; \
	  echo "Fuzzing $$t for $(FUZZ_SECONDS) s"; \
	  ( cd $(FUZZ_BUILD)/bin && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ./$${t}_fuzzer \
	      -max_total_time=$(FUZZ_SECONDS) -detect_leaks=0 -print_final_stats=1 \
	      -artifact_prefix=../$$t- ../corpus/$$t $(CURDIR)/fuzz/corpus/$$t ) || exit 1; \
	done

pictures-sheet: build
	cmake --build $(BUILD) --target pictures-sheet

screenshots: build
	cmake --build $(BUILD) --target screenshots

# Copies the new renders that the last screenshot test run left in $(BUILD) over the approved
# pictures in tests/trainer/screenshots/approved/.
approve-screenshots: configure
	cmake --build $(BUILD) --target approve-screenshots

# Program and libraries into PREFIX/lib/korvina, a link in PREFIX/bin, desktop entry, icons and
# metainfo into PREFIX/share. DESTDIR is honoured; sudo only when the target is not writable.
install: build
	@dir="$(DESTDIR)$(PREFIX)"; while [ ! -d "$$dir" ]; do dir=$$(dirname "$$dir"); done; \
	if [ -w "$$dir" ]; then sudo=""; else sudo="$(SUDO)"; fi; \
	$$sudo env DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, written to $(BUILD)/.
package: build
	cmake --build $(BUILD) --target package

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WASM_BUILD) $(WEB_BUILD)
