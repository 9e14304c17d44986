# The two commands: `make test` runs every test, `make play` plays the game.
# Both set up a fresh Debian 12 machine first (scripts/setup), then configure and build.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all setup configure build test play asan-test fuzz soak bench screenshots plot web serve-web web-test clean

all: build

setup:
	@scripts/setup

configure: setup
	@test -f build/default/build.ninja || cmake --preset default

build: configure
	@cmake --build --preset default -j $(JOBS)

test: build
	@ctest --preset default -j $(JOBS)

play: build
	@scripts/play $(ARGS)

asan-test: setup
	@test -f build/asan/build.ninja || cmake --preset asan
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# The long seeded random-input soak under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer over every playable level: SOAK_EVENTS events from SOAK_SEED (a fresh seed when
# not given; it is printed, so a finding can be replayed). Settings go to memory (/dev/shm): the
# soak is of the game, and the store's durability has settings_kill.
SOAK_EVENTS ?= 1000000
soak: setup
	@test -f build/asan/build.ninja || cmake --preset asan
	@cmake --build --preset asan -j $(JOBS) --target soak
	@TMPDIR=$$(test -d /dev/shm && echo /dev/shm || echo /tmp) \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
	  build/asan/tests/soak/soak $(SOAK_EVENTS) $(SOAK_SEED)

# Each fuzz target for FUZZ_SECONDS (side by side), on a working copy of its corpus; findings go to
# build/fuzz/findings/ and belong in tests/fuzz/corpus/ once fixed, where ctest replays them.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/setup fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/fuzz $(FUZZ_SECONDS)

bench: build
	@scripts/bench

screenshots: build
	@scripts/screenshots $(LEVELS)

# The solver plays every level it knows offscreen from a fresh install, one stats line a frame;
# scripts/frame-plot sums the run up and draws docs/frame-times.png.
plot: build
	@rm -rf build/plots && mkdir -p build/plots
	@build/default/desktop/picture-puzzles --offscreen --autoplay --resources resources \
	  --settings build/plots/settings.txt --stats-file build/plots/frames.txt
	@scripts/frame-plot build/plots/frames.txt docs/frame-times.png

# The browser version in build/web/ (Emscripten from Debian), and a server for it on localhost.
web: build
	@JOBS=$(JOBS) scripts/build-web

serve-web: web
	@node web/serve.mjs build/web $(or $(PORT),8080)

# The browser tests (Chromium from Debian, playwright-core from npm) on the web build.
web-test: web
	@scripts/web-test

clean:
	rm -rf build
