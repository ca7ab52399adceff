# The two commands a new user needs:  make run  and  make test.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench dialogs install clean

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

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || exit 1; done

dialogs: build
	cmake --build $(BUILD) --target dialogs

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD)
