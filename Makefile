# Two entry points for a fresh Debian 12 machine:
#   make play   installs what is missing, builds a release build and starts the game
#   make test   installs what is missing, builds a sanitized debug build and runs every test
JOBS ?= $(shell nproc)

.PHONY: deps play test configure-release game release debug bench package clean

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

# A Debian package of the release build, in build/release.
package: release
	cd build/release && cpack -G DEB

debug: deps
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DVARROWDECK_SANITIZE=ON -DVARROWDECK_BENCH=OFF
	cmake --build build/debug -j $(JOBS)

test: debug
	cd build/debug && ctest --output-on-failure --timeout 300 -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DVARROWDECK_TESTS=OFF
	cmake --build build/bench -j $(JOBS)
	./build/bench/varrowdeck_bench

clean:
	rm -rf build
