# The two commands a new user needs:  make run  and  make test.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 30

.PHONY: all deps configure build run test bench fuzz dialogs install clean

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

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Fails when a ratio is over its limit, after every benchmark has run.
bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@status=0; for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || status=1; done; exit $$status

# Builds every harness of fuzz/ with clang's libFuzzer and the sanitizers in a
# folder of its own and runs each for FUZZ_SECONDS; a finding fails the run.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DNCV_BUILD_FUZZ=ON $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	tools/run-fuzzers $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)

dialogs: build
	cmake --build $(BUILD) --target dialogs

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
