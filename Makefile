# Two commands do all the set-up on a fresh Debian 12 machine:
#   make run    installs what is missing, builds and plays the bundled demo game
#   make test   installs what is missing, builds and runs every test
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 30

.PHONY: all setup build run test sanitize fuzz bench install clean

all: build

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/tipengine $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The same tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# plus the fuzz targets, each run for a bounded time.
$(ASAN_BUILD)/build.ninja:
	CC=clang CXX=clang++ cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DTIP_SANITIZE=ON -DTIP_FUZZ=ON -DTIP_BENCH=OFF $(CMAKE_FLAGS)

sanitize: setup $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --test-dir $(ASAN_BUILD) -j $(JOBS) --output-on-failure

fuzz: sanitize
	bash scripts/run-fuzzers.sh $(ASAN_BUILD) $(FUZZ_SECONDS)

# A deeper look: ten minutes per target.
fuzz-long: sanitize
	bash scripts/run-fuzzers.sh $(ASAN_BUILD) 600

bench: build
	bash scripts/run-benchmarks.sh $(BUILD)

# The programs, the demo game, the desktop entry with its icon and the manual pages under PREFIX.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
