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

# Every test runs under a private X server; most of them use Qt's offscreen platform anyway,
# those labelled x11 talk to the server.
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

clean:
	rm -rf $(BUILD_DIR)
