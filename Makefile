# Two commands do all set-up on a fresh Debian machine:
#   make run   installs what is missing, builds Plenkor and starts it in examples/
#   make test  installs what is missing, builds both deliverables and a sanitizer
#              build, and runs every test on all three
SHELL := /bin/bash
JOBS ?= $(shell nproc)
# What building and running Plenkor needs, and what only the tests need besides.
RUN_PACKAGES := cmake g++ make libboost-dev
TEST_PACKAGES := $(RUN_PACKAGES) googletest libgtest-dev g++-multilib qemu-user bsdutils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# CI holds the build to no warnings at all.
WERROR := $(if $(CI),-DPLENKOR_WERROR=ON,-DPLENKOR_WERROR=OFF)
CONFIGURE = cmake -S . -B build/$(1) $(2) $(WERROR) >/dev/null

.PHONY: deps deps-run build build-run build-win32 build-asan run test bench clean

# $(call install,PACKAGES): installs those of PACKAGES that are missing.
define install
	@missing=""; for p in $(1); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps-run:
	$(call install,$(RUN_PACKAGES))

deps:
	$(call install,$(TEST_PACKAGES))

# `make run` builds only the deliverable it starts.
build-run: deps-run
	$(call CONFIGURE,x64,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_TESTS=OFF)
	cmake --build build/x64 --target Plenkor -j$(JOBS)

build: deps
	$(call CONFIGURE,x64,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_TESTS=ON)
	cmake --build build/x64 -j$(JOBS)

build-win32: deps
	$(call CONFIGURE,win32,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_WIN32=ON -DPLENKOR_TESTS=ON)
	cmake --build build/win32 -j$(JOBS)

build-asan: deps
	$(call CONFIGURE,asan,-DCMAKE_BUILD_TYPE=Debug -DPLENKOR_SANITIZE=ON -DPLENKOR_TESTS=ON)
	cmake --build build/asan -j$(JOBS)

run: build-run
	cd examples && ../build/x64/Plenkor

test: build build-win32 build-asan
	cd build/x64 && ctest --output-on-failure
	cd build/win32 && ctest --output-on-failure
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure

bench: deps-run
	$(call CONFIGURE,release,-DCMAKE_BUILD_TYPE=Release -DPLENKOR_TESTS=OFF)
	cmake --build build/release --target plenkor_bench Plenkor -j$(JOBS)
	./build/release/plenkor_bench

clean:
	rm -rf build
