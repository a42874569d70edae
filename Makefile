# Velmo: the two commands people use are `make run` and `make test`; both set up a fresh
# Debian 12 machine first: `make run` with what building and running Velmo need
# (scripts/deps/*.txt), `make test` and `make build` (the whole tree, whose tests' data is made
# by tools of the tests) with what only the tests need as well (scripts/deps/test/).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The tests wait on their X servers, programs and peers more than they compute: two slots more
# than cores keep the cores busy (2 cores: the whole suite in 11 instead of 25 minutes, the
# x11 tests four at a time instead of one).
TEST_JOBS ?= $(shell echo $$(($$(nproc) + 2)))
CMAKE_FLAGS ?=
# -noreset: without it the shared server resets whenever its last client leaves, and a test that
# connects during that reset loses its connection on its first write (SIGPIPE). Offscreen tests
# reach it too, through the platform layer, one short process after another.
XVFB := xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset"
# Tests run without a session bus unless they start their own (tests/support/PrivateBus): with
# none set, D-Bus (dbus-x11) would autolaunch one on the X display that outlives the test and is
# shared by every test on it. Tesseract runs on one OpenMP thread: its threads spin while they
# wait, and beside other tests a reading took ten times as long. The test executables set the
# same themselves (tests/support/TestEnvironment); this covers the scripts ctest runs.
TEST_ENV := env DBUS_SESSION_BUS_ADDRESS=disabled: OMP_THREAD_LIMIT=1

.PHONY: all deps deps-test configure build test run bench format clean soak

all: build

deps:
	./scripts/install-deps.sh

deps-test:
	./scripts/install-deps.sh --test

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Tests labelled x11 start an X server each; the rest use Qt's offscreen platform.
# A clean clone has no test timings, and ctest would start the longest program tests last, one
# after another; the timings kept in tests/ctest-costs.txt order its first run (ctest keeps its
# own from then on; refresh the file from a whole run's Testing/Temporary/CTestCostData.txt).
# The tests, xvfb-run and the servers they start get a temp folder of this run's own (TMPDIR; a
# run beside it has another); whatever is left there after ctest fails the run and is listed
# (scripts/check-test-temp.sh). It stays short: the sockets made below it (the program's single
# instance, the tests' servers) take at most 107 bytes of path.
test: build
	@costs=$(BUILD_DIR)/Testing/Temporary/CTestCostData.txt; if [ ! -s $$costs ]; then \
		mkdir -p $$(dirname $$costs) && cp tests/ctest-costs.txt $$costs; fi
	@temp=$$(mktemp -d "$${TMPDIR:-/tmp}/velmo-tests.XXXXXX") && rc=0 && \
	echo "TMPDIR=$$temp" '$(TEST_ENV) $(XVFB) ctest --test-dir $(BUILD_DIR) -j $(TEST_JOBS) --output-on-failure --timeout 300' && \
	{ TMPDIR=$$temp $(TEST_ENV) $(XVFB) ctest --test-dir $(BUILD_DIR) -j $(TEST_JOBS) --output-on-failure --timeout 300 \
		|| rc=$$?; } && { ./scripts/check-test-temp.sh "$$temp" || rc=1; } && exit $$rc

# The window check over its whole grid (tests/windowcheck_x11: every window, page and menu it
# opens, in English, German and Chinese, on four screens, light and dark); `make test` runs two
# points of it and the tour on the smallest screen in each language. What failed is framed in the
# pictures under $(BUILD_DIR)/test-pictures/window-check.
.PHONY: check-windows
CHECK_JOBS ?= 4
# All entries by default; '/WindowCheck[.]' for the check's own list only.
CHECK_ENTRIES ?= .
check-windows: build
	$(TEST_ENV) CHECK_JOBS=$(CHECK_JOBS) CHECK_ENTRIES='$(CHECK_ENTRIES)' $(XVFB) ./scripts/check-windows.sh $(BUILD_DIR)

# The soak, no part of `make test`: the program killed with SIGKILL at random moments for
# SOAK_ROUNDS rounds of pins made, moved, drawn on and closed, a setting turned and saves, every
# result the user can see checked after each restart (tests/soak). On an X server of its own;
# SOAK_SEED repeats a run (the report names the seed it used), the journal tells each round.
SOAK_ROUNDS ?= 1000
SOAK_SEED ?=
soak: build
	$(TEST_ENV) $(BUILD_DIR)/bin/velmo_soak --rounds $(SOAK_ROUNDS) $(if $(SOAK_SEED),--seed $(SOAK_SEED)) \
		--journal $(BUILD_DIR)/soak-journal.txt

# Builds only the program and what it links, then starts it (a second `make run` hands its
# arguments to the running one: `make run ARGS="-r 'velmo.quit()'"`).
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target Velmo
	exec $(BUILD_DIR)/bin/Velmo $(ARGS)

# Also installs what the tests run (the benchmarks run under Xvfb) and the peer tools the
# benchmarks compare with (scripts/deps/bench/).
bench:
	./scripts/install-deps.sh --bench
	cmake -S . -B $(BUILD_DIR) -G Ninja -DVELMO_BUILD_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	@for b in $(BUILD_DIR)/bin/bench_*; do echo "== $$b"; $(XVFB) $$b; done

# Runs every fuzz target for FUZZ_SECONDS each, FUZZ_JOBS at a time; crashes land in
# $(BUILD_DIR)/fuzz-artifacts, the summary in $(BUILD_DIR)/fuzz-last-run.txt.
.PHONY: fuzz test-sanitize test-tsan
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 2
fuzz: build
	./tests/fuzz/run-fuzzers.sh $(BUILD_DIR) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The whole suite built with AddressSanitizer and UBSan in a folder of its own; any report fails
# the test that caused it. Suppressions for reports outside our code: tests/sanitize/*.supp.
# Each test's time limit is set by the build (longer in a sanitized one: cmake/VelmoTargets.cmake).
# intercept_tls_get_addr=0: gcc 12's runtime, tracking the thread-local blocks of loaded libraries
# itself, now and then records one with a bogus range, and the leak check at exit crashes on it
# ("Tracer caught signal 11"); the blocks are the dynamic linker's allocations, scanned all the same.
SANITIZE_DIR ?= build-sanitize
SANITIZE_SUPP := $(CURDIR)/tests/sanitize
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0:suppressions=$(SANITIZE_SUPP)/asan.supp \
	LSAN_OPTIONS=suppressions=$(SANITIZE_SUPP)/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$(SANITIZE_SUPP)/ubsan.supp
test-sanitize: deps-test
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DVELMO_SANITIZE=ON -DVELMO_WERROR=OFF $(CMAKE_FLAGS)
	ASAN_OPTIONS=detect_leaks=0 nice -n 15 cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(TEST_ENV) $(SANITIZE_ENV) $(XVFB) ctest --test-dir $(SANITIZE_DIR) -j $(JOBS) --output-on-failure

# The whole suite built with ThreadSanitizer in a folder of its own: every test executable links
# code of ours that starts threads (tests/buildsystem's ThreadedTestsRunUnderThreadSanitizer says
# which, and fails on one this run would leave out). Qt is not built with the sanitizer: the library
# preloaded into every process makes Qt's locks, thread ends, futures, queued calls and thread pools
# seen, and runs OpenCV's loops on their caller (tests/sanitize/qtlocks); interceptors called from
# Qt's uninstrumented code only synchronise (ignore_noninstrumented_modules), and
# tests/sanitize/tsan.supp holds what stays, each with its reason. Every process writes its reports
# into one folder, the programs the tests start too; a report fails its test (exit code 66) and the
# run, which lists them at the end. A crash a test makes on purpose stays a crash (handle_segv=0),
# and an allocation may fail where a test asks for too much (allocator_may_return_null=1).
TSAN_DIR ?= build-tsan
TSAN_REPORTS = $(CURDIR)/$(TSAN_DIR)/tsan-reports
TSAN_ENV = TSAN_OPTIONS=suppressions=$(SANITIZE_SUPP)/tsan.supp:ignore_noninstrumented_modules=1:second_deadlock_stack=1:exitcode=66:handle_segv=0:allocator_may_return_null=1:log_path=$(TSAN_REPORTS)/report \
	LD_PRELOAD=$(CURDIR)/$(TSAN_DIR)/tsan/libVelmoQtLocksSeen.so
test-tsan: deps-test
	cmake -S . -B $(TSAN_DIR) -G Ninja -DVELMO_TSAN=ON -DVELMO_WERROR=OFF -DVELMO_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	nice -n 15 cmake --build $(TSAN_DIR) -j $(JOBS)
	@rm -rf $(TSAN_REPORTS) && mkdir -p $(TSAN_REPORTS)
	@rc=0; $(TEST_ENV) $(TSAN_ENV) $(XVFB) ctest --test-dir $(TSAN_DIR) -j $(JOBS) --output-on-failure || rc=$$?; \
	for r in $(TSAN_REPORTS)/report.*; do [ -e "$$r" ] || continue; rc=1; echo "== $$r"; cat "$$r"; done; \
	exit $$rc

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

