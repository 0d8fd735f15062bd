# Front door: `make run` plays the game, `make test` builds and runs every test, `make bench`
# builds and runs the benchmarks, `make fuzz` the fuzz targets. Each first installs missing
# Debian packages.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Release drops the debug info, a tenth of the disk (CI builds so).
BUILD_TYPE ?= RelWithDebInfo
# A compiler cache, where the machine has one, serves rebuilds and other checkouts.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=

.PHONY: all deps configure build run test bench fuzz format check-format clean

all: build

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quellmark
	./$(BUILD)/app/quellmark $(ARGS)

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# Runs every fuzz target (or those in FUZZ_TARGETS) for FUZZ_SECONDS seconds; see README.
fuzz: deps
	@bash scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# Lays out every tracked C++ file as .clang-format says; check-format only reports.
format:
	@git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format -i

check-format:
	@bash scripts/check-format.sh

clean:
	rm -rf $(BUILD) build-asan build-fuzz
