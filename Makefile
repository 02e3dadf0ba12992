# Two commands do all set-up on a fresh Debian machine:
#   make run   installs what is missing, builds Plenkor and starts it in examples/
#   make test  installs what is missing, builds both deliverables and a sanitizer
#              build, and runs every test on all three
SHELL := /bin/bash
JOBS ?= $(shell nproc)
PACKAGES := cmake g++ make libboost-dev googletest libgtest-dev g++-multilib qemu-user bsdutils
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build build-win32 build-asan run test bench clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build/x64 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build/x64 -j$(JOBS)

build-win32: deps
	cmake -S . -B build/win32 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_WIN32=ON >/dev/null
	cmake --build build/win32 -j$(JOBS)

build-asan: deps
	cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DPLENKOR_SANITIZE=ON >/dev/null
	cmake --build build/asan -j$(JOBS)

run: build
	cd examples && ../build/x64/Plenkor

test: build build-win32 build-asan
	cd build/x64 && ctest --output-on-failure
	cd build/win32 && ctest --output-on-failure
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build/release --target plenkor_bench -j$(JOBS)
	./build/release/plenkor_bench

clean:
	rm -rf build
