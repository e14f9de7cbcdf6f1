# The two commands that do everything on a fresh Debian machine:
#   make run    installs what is missing, builds the program, starts Dugout in leagues/
#   make test   installs what is missing, checks the style (make lint), builds,
#               runs every test through ctest, builds with clang too, then each
#               fuzz target for a bounded time
# make install (PREFIX, DESTDIR), make uninstall, make deb: see the README.
BUILD ?= build
SAN_BUILD ?= build-sanitize
CLANG_BUILD ?= build-clang
PORTABLE_BUILD ?= build-portable
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_TARGETS = league_file team_file forms game_log pitching schedule box_draft results import_games
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# What `make run` builds: the program, the sample league's writer, and the PDF
# helper program where the tree has one; no test.
RUN_TARGETS = dugout make_sample_league \
	$(if $(shell grep -l 'add_executable.dugout-pdf' */CMakeLists.txt 2>/dev/null),dugout-pdf)
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
# The clang tree, built as fast as clang builds (-O0, no debug information):
# its warnings come from the front end, whatever the optimisation.
CLANG_CONFIGURE = cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	-DCMAKE_CXX_FLAGS_DEBUG=-O0 >/dev/null

.PHONY: all deps build run lint test test-fast test-clang test-sanitize test-portable fuzz install uninstall deb bench clean

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# The same build folder as `make build`, so a later `make test` builds only
# what is still missing.
run: deps
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)
	@mkdir -p leagues
	@[ -f leagues/SAMPLE.ply ] || (cd leagues && ../$(BUILD)/make_sample_league)
	cd leagues && ../$(BUILD)/dugout

# Every test, one stage after the other even under make -j: the style, the
# normal build and all its tests, the same tree built by clang with its unit
# tests, the unit tests again under ASan and UBSan and with the plain POSIX
# calls other systems get, then the fuzz targets. Every build treats warnings
# as errors (DUGOUT_WERROR, on by default).
test: lint
	@$(MAKE) --no-print-directory test-fast
	@$(MAKE) --no-print-directory test-clang
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-portable
	@$(MAKE) --no-print-directory fuzz

# clang-format's verdict on every tracked source, then clang-tidy over the
# product's sources with the compile commands of the clang tree (configured
# only; building it is test-clang's).
lint:
	@./scripts/install-deps.sh --clang
	$(CLANG_CONFIGURE)
	@./scripts/lint.sh $(CLANG_BUILD) $(JOBS)

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-clang:
	@./scripts/install-deps.sh --clang
	$(CLANG_CONFIGURE)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	ctest --test-dir $(CLANG_BUILD) --output-on-failure -j $(JOBS) -L unit

test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDUGOUT_SANITIZE=ON >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS) --target dugout_tests
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS) -L unit

# The build other systems get (DUGOUT_PORTABLE=ON: compat/posix.cpp and the
# test support's POSIX calls) on this one: only what its unit tests and the
# byte budgets need (the budgets run the program on a pseudo-terminal), then
# those.
test-portable: deps
	cmake -S . -B $(PORTABLE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDUGOUT_PORTABLE=ON >/dev/null
	cmake --build $(PORTABLE_BUILD) -j $(JOBS) --target dugout_tests dugout_budget_tests
	ctest --test-dir $(PORTABLE_BUILD) --output-on-failure -j $(JOBS) -L 'unit|budget'

# The benchmarks (not part of `make test`): a Release build with them, run, and
# one table of figures. -O2 as packaged builds use; g++ 12 at -O3 warns falsely
# (-Wrestrict) inside std::string.
bench:
	@./scripts/install-deps.sh --bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
		-DDUGOUT_BENCH=ON -DDUGOUT_TESTS=OFF >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@./bench/run_bench.sh $(BENCH_BUILD)

# Each libFuzzer target for FUZZ_SECONDS, from the seed corpus in the
# repository; what it finds goes to $(FUZZ_BUILD)/corpus, a crashing input to
# $(FUZZ_BUILD)/artifacts, and a crash fails the target.
fuzz:
	@./scripts/install-deps.sh --fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DDUGOUT_FUZZ=ON -DDUGOUT_TESTS=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@for t in $(FUZZ_TARGETS); do \
	    mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts || exit 1; \
	    echo "fuzzing $$t for $(FUZZ_SECONDS) s"; \
	    $(FUZZ_BUILD)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	        -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t- $(FUZZ_BUILD)/corpus/$$t tests/fuzz/corpus/$$t \
	        2>$(FUZZ_BUILD)/fuzz_$$t.log || { tail -n 60 $(FUZZ_BUILD)/fuzz_$$t.log; exit 1; }; \
	    grep -E '^#[0-9]+[[:space:]]+DONE' $(FUZZ_BUILD)/fuzz_$$t.log || true; \
	done

# The stripped binary and the manual page; uninstall removes exactly what
# install put in place (DESTDIR included).
install: build
	./scripts/install.sh install $(BUILD) $(PREFIX) $(BUILD)/installed_files.txt

uninstall:
	@./scripts/install.sh uninstall $(BUILD)/installed_files.txt

# The Debian package, dependencies worked out from the libraries: $(BUILD)/dugout_*.deb
deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(CLANG_BUILD) $(PORTABLE_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
