# Velmo: the two commands people use are `make run` and `make test`; both set up a fresh
# Debian 12 machine first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
XVFB := xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp"

.PHONY: all deps configure build test run bench format clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Tests labelled x11 start an X server each; the rest use Qt's offscreen platform.
test: build
	$(XVFB) ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure --timeout 300

# Builds only the program and what it links, then starts it (a second `make run` hands its
# arguments to the running one: `make run ARGS="-r 'velmo.quit()'"`).
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Velmo
	exec $(BUILD_DIR)/bin/Velmo $(ARGS)

# Also installs the peer tools the benchmarks compare with (scripts/deps/bench/).
bench:
	./scripts/install-deps.sh --bench
	cmake -S . -B $(BUILD_DIR) -G Ninja -DVELMO_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $(XVFB) $$b; done

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# A copy run from the build folder keeps the user's settings, pins, history and log beside its
# executable; those stay, everything the build made goes.
USER_DATA := Config Data History Crashpad UpgradeFiles velmo.log
clean:
	@[ ! -d $(BUILD_DIR) ] || find $(BUILD_DIR) -mindepth 1 -maxdepth 1 ! -name bin -exec rm -rf {} +
	@[ ! -d $(BUILD_DIR)/bin ] || find $(BUILD_DIR)/bin -mindepth 1 -maxdepth 1 \
	  $(foreach d,$(USER_DATA),! -name $(d)) -exec rm -rf {} +
	@[ ! -d $(BUILD_DIR)/bin ] || ls $(BUILD_DIR)/bin | sed 's|^|kept $(BUILD_DIR)/bin/|'

