# The two commands that do everything on a fresh Debian machine:
#   make run    installs what is missing, builds, starts Dugout in leagues/
#   make test   installs what is missing, builds, runs every test through ctest
BUILD ?= build
SAN_BUILD ?= build-sanitize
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

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
