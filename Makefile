# Two entry points for a fresh Debian 12 machine:
#   make play   installs what is missing, builds a release build and starts the game
#   make test   installs what is missing, builds a sanitized debug build and runs every test
#               (each fuzz target's kept corpus among them), checks the formatting, builds a
#               release with warnings as errors and checks its Debian package with lintian
#   make fuzz   also installs clang, runs each fuzz target FUZZ_SECONDS and FUZZ_KILLS crash trials
#   make format formats every source file as .clang-format says (make test checks it)
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_KILLS ?= 300
FUZZ_TARGETS = Replay Config SettingsValue Date StoreFile

SOURCES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: deps play test configure-release game release debug strict bench package package-check fuzz format format-check clean

deps:
	./scripts/install-deps

configure-release: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVARROWDECK_TESTS=OFF -DVARROWDECK_BENCH=OFF

# The game alone: no tests, no benchmarks, no icons.
game: configure-release
	cmake --build build/release -j $(JOBS) --target varrowdeck

release: configure-release
	cmake --build build/release -j $(JOBS)

play: game
	./build/release/varrowdeck $(ARGS)

# A Debian package of the release build, in build/release, checked as a distribution checks one:
# lintian must find no error and no warning.
define debian-package
	cd $(1) && rm -f varrowdeck_*.deb && cpack -G DEB && lintian --fail-on error,warning varrowdeck_*.deb
endef

package: release
	$(call debian-package,build/release)

# make test checks the package of its strict release build the same way.
package-check: strict
	$(call debian-package,build/strict)

debug: deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DVARROWDECK_SANITIZE=ON -DVARROWDECK_BENCH=OFF
	cmake --build build/debug -j $(JOBS)

test: debug format-check strict package-check
	cd build/debug && ctest --output-on-failure --timeout 300 -j $(JOBS)

# Everything built as a release too, with every warning an error: some warnings come only
# with the optimiser.
strict: deps
	cmake -S . -B build/strict -DCMAKE_BUILD_TYPE=Release -DVARROWDECK_WERROR=ON
	cmake --build build/strict -j $(JOBS)

format:
	@clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "format: every source file is formatted"

# New inputs go to build/fuzz/corpus; the seeds (and every crash input we fixed) stay in fuzz/corpus.
fuzz: debug
	./scripts/install-deps fuzz
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DVARROWDECK_FUZZ=ON -DVARROWDECK_TESTS=OFF -DVARROWDECK_BENCH=OFF
	cmake --build build/fuzz -j $(JOBS) --target $(addprefix fuzz,$(FUZZ_TARGETS))
	for t in $(FUZZ_TARGETS); do \
	  seeds=fuzz/corpus/$$(echo $$t | sed 's/\([a-z]\)\([A-Z]\)/\1_\2/g' | tr A-Z a-z); \
	  mkdir -p build/fuzz/corpus/$$t && \
	  ./build/fuzz/fuzz/fuzz$$t -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build/fuzz/crash-$$t- build/fuzz/corpus/$$t $$seeds || exit 1; \
	done
	cd build/debug && VARROWDECK_CRASH_KILLS=$(FUZZ_KILLS) ./varrowdeck_tests --gtest_filter='CrashTrial*'

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVARROWDECK_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	./build/bench/varrowdeck_bench

clean:
	rm -rf build
