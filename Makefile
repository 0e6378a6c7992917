# Solvane: the two set-up commands.
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds and runs every test
# Also: make asan (the tests under AddressSanitizer + UndefinedBehaviorSanitizer), make fuzz (the
# long fuzzing campaign under the same sanitizers), make bench
# (start-up against a bare Qt window under Xvfb, then the deck's rendering time at 1x and 2x).

BUILD      ?= build
BUILD_ASAN ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

PAQUETS = build-essential cmake pkg-config \
          qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools \
          libqt6sql6-sqlite libgl-dev libcanberra-dev fonts-dejavu-core \
          googletest libgtest-dev libbenchmark-dev \
          xvfb xauth xdotool x11-utils

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZ_EVENEMENTS ?= 10000000
FUZZ_GRAINE     ?= 1

.PHONY: run test build deps asan fuzz bench clean

deps:
	@manque=$$(for p in $(PAQUETS); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$manque" ]; then \
	  echo "Installing:" $$manque; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$manque; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/solvane

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

asan: deps
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DSOLVANE_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

# The long fuzzing campaign under the sanitizers (an optimised build of its own): FUZZ_EVENEMENTS
# events per game from seed FUZZ_GRAINE, the eight games side by side; the logs and the shrunk
# failures land in $(BUILD_FUZZ)/fuzz/.
fuzz: deps
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANE_SANITIZE=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target solvane-fuzz
	tests/fuzz/campagne.sh $(BUILD_FUZZ)/bin $(BUILD_FUZZ)/fuzz $(FUZZ_EVENEMENTS) $(FUZZ_GRAINE)

bench: build
	./bench/demarrage.sh $(BUILD)
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/bench_cartes

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ)
