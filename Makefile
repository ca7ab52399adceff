# The two commands a new user needs:  make run  and  make test.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_JOBS    ?= 1
SANITIZE_BUILD ?= build-asan

.PHONY: all deps configure build run test check sanitize bench fuzz dialogs install clean

all: build

deps:
	@tools/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts the editor on a copy of the sample file, so saving never touches samples/.
run: build
	@mkdir -p $(BUILD)/sample
	@cp -f samples/SERVER1.CFG $(BUILD)/sample/SERVER1.CFG
	$(BUILD)/src/ncvedit $(BUILD)/sample/SERVER1.CFG

test: check
	@$(MAKE) --no-print-directory sanitize

# The first half of make test: the normal build and its tests, for the
# edit-compile-test loop.
check: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

$(SANITIZE_BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DNCV_SANITIZE=ON $(CMAKE_FLAGS)

# The unit tests below the Qt adapter again, in a folder of their own, built with
# AddressSanitizer (and its leak checker) and UndefinedBehaviorSanitizer: a bad
# read or write, a leak or undefined behaviour fails the test that meets it.
sanitize: $(SANITIZE_BUILD)/build.ninja
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Fails when a ratio is over its limit, after every benchmark has run.
bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@status=0; for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || status=1; done; exit $$status

# Builds every harness of fuzz/ with clang's libFuzzer and the sanitizers in a
# folder of its own and runs each for FUZZ_SECONDS, FUZZ_JOBS of them side by
# side; a finding fails the run.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNCV_BUILD_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	tools/run-fuzzers $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

dialogs: build
	cmake --build $(BUILD) --target dialogs

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
