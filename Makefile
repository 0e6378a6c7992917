# SPDX-License-Identifier: GPL-3.0-or-later
# Solvane: the two set-up commands.
#   make run   installs what is missing, builds and starts the program
#   make test  installs what is missing, builds and runs every test
# Also: make asan (the tests under AddressSanitizer + UndefinedBehaviorSanitizer), make fuzz (the
# long fuzzing campaign under the same sanitizers), make bench (start-up against a bare Qt window
# under Xvfb, the deck's rendering time at 1x and 2x, then the time from a press to its repaint in
# every game and the victory animation's processor time, and the solver's table of how often each
# game can be won), make paquet (the Debian package solvane_<version>_<arch>.deb, built in
# build-paquet/, checked with lintian, then installed, run by root and purged), make clean (removes
# the build trees).

BUILD        ?= build
BUILD_ASAN   ?= build-asan
BUILD_FUZZ   ?= build-fuzz
BUILD_PAQUET ?= build-paquet
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

PAQUETS = build-essential cmake pkg-config \
          qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-documentation-tools \
          libqt6sql6-sqlite qt6-translations-l10n libgl-dev libcanberra-dev fonts-dejavu-core \
          googletest libgtest-dev libbenchmark-dev \
          xvfb xauth xdotool x11-utils desktop-file-utils appstream
# Only the package needs these: dpkg-shlibdeps looks at the program with `file`, lintian checks it.
PAQUETS_PAQUET = dpkg-dev file lintian

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

FUZZ_EVENEMENTS ?= 10000000
FUZZ_GRAINE     ?= 1

.PHONY: run test build deps deps-paquet asan fuzz bench paquet clean

# How long to wait for another apt-get (or a software centre) to let go of the package lock, in
# seconds, as apt-get itself waits when told to.
APT_ATTENTE ?= 600
APT_GET = $(SUDO) apt-get -o DPkg::Lock::Timeout=$(APT_ATTENTE)

# Installs those of the Debian packages $(1) that are missing. apt-get waits for the package lock
# by itself, but not for the lock of the package lists that another `apt-get update` holds: that
# one is tried again every 5 seconds for as long.
define installer
	@manque=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$manque" ]; then \
	  echo "Installing:" $$manque; \
	  attente=0; \
	  until sortie=$$(LC_ALL=C $(APT_GET) update -qq 2>&1); do \
	    if ! echo "$$sortie" | grep -q 'Could not get lock' || [ $$attente -ge $(APT_ATTENTE) ]; then \
	      echo "$$sortie" >&2; exit 1; \
	    fi; \
	    [ $$attente -eq 0 ] && echo "Waiting for another apt-get to let go of the package lists..."; \
	    sleep 5; attente=$$((attente + 5)); \
	  done; \
	  DEBIAN_FRONTEND=noninteractive $(APT_GET) install -y -qq --no-install-recommends $$manque; \
	fi
endef

deps:
	$(call installer,$(PAQUETS))

deps-paquet:
	$(call installer,$(PAQUETS) $(PAQUETS_PAQUET))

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

# Every benchmark runs, even after one missed its target; the target fails at the end if one did.
bench: build
	@rate=0; \
	./bench/demarrage.sh $(BUILD) || rate=1; \
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/bench_cartes || rate=1; \
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/bench_reactivite --dossier $(BUILD)/bench || rate=1; \
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/bench_reactivite --taille 200 --dossier $(BUILD)/bench || rate=1; \
	QT_QPA_PLATFORM=offscreen $(BUILD)/bin/bench_donnes || rate=1; \
	./bench/solveur.sh $(BUILD) || rate=1; \
	exit $$rate

# The package is built from a tree of its own, installed under /usr (the program in /usr/games, as
# Debian wants of games), with Debian's hardening flags, without the tests; its dependencies are
# the run-time libraries the program links (dpkg-shlibdeps) and Qt's SQLite driver for the help. No -dev package may creep in, the licence must be in it
# (the copyright file and the metainfo), and lintian must find nothing, pedantic tags included.
# Then the package is installed, run by root and purged (tests/installation/essayer_paquet.sh):
# nothing may be left under /usr. That check is left out where solvane is already installed.
paquet: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
paquet: deps-paquet
	cmake -S . -B $(BUILD_PAQUET) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(BUILD_PAQUET) -j $(JOBS)
	rm -f $(BUILD_PAQUET)/solvane_*.deb
	cd $(BUILD_PAQUET) && cpack -G DEB
	@deb=$$(ls $(BUILD_PAQUET)/solvane_*.deb); \
	dependances=$$(dpkg-deb -f "$$deb" Depends); \
	echo "$$deb"; echo "Depends: $$dependances"; \
	if echo "$$dependances" | tr ',' '\n' | grep -q -- '-dev\b'; then \
	  echo "a development package among the dependencies" >&2; exit 1; \
	fi; \
	for f in ./usr/share/doc/solvane/copyright './usr/share/metainfo/*.metainfo.xml'; do \
	  dpkg-deb --fsys-tarfile "$$deb" | tar -xO --wildcards "$$f" >$(BUILD_PAQUET)/licence 2>/dev/null || { \
	    echo "$$f is not in the package" >&2; exit 1; }; \
	  grep -qE '^License: GPL-3\+$$|<project_license>GPL-3.0-or-later</project_license>' $(BUILD_PAQUET)/licence || { \
	    echo "$$f names no GPL-3.0-or-later licence" >&2; exit 1; }; \
	done; \
	lintian --info --pedantic --fail-on error,warning,info,pedantic "$$deb" || exit 1; \
	$(SUDO) tests/installation/essayer_paquet.sh "$$deb"

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_FUZZ) $(BUILD_PAQUET)
