# The two commands that do everything on a fresh Debian machine:
#   make run    installs what is missing, builds, starts Dugout in leagues/
#   make test   installs what is missing, builds, runs every test through ctest
BUILD ?= build
SAN_BUILD ?= build-sanitize
BENCH_BUILD ?= build-bench
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test test-fast test-sanitize install bench clean

all: build

deps:
	@./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p leagues
	@[ -f leagues/SAMPLE.ply ] || (cd leagues && ../$(BUILD)/make_sample_league)
	cd leagues && ../$(BUILD)/dugout

# Every test: the normal build, then the unit tests again under ASan and UBSan.
test: test-fast test-sanitize

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DDUGOUT_SANITIZE=ON >/dev/null
	cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS) -L unit

# The benchmarks (not part of `make test`): a Release build with them, run, and
# one table of figures. -O2 as packaged builds use; g++ 12 at -O3 warns falsely
# (-Wrestrict) inside std::string.
bench:
	@./scripts/install-deps.sh --bench
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
		-DDUGOUT_BENCH=ON -DDUGOUT_TESTS=OFF >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@./bench/run_bench.sh $(BENCH_BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD)
