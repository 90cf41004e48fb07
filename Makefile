# Two entry points: `make run` starts Mesurane, `make test` builds and runs every test.
# Both install what is missing first (Debian packages, through scripts/install-deps.sh).
JOBS ?= $(shell nproc)

.PHONY: deps build build-asan run test clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DWITH_BENCH=OFF -DWARNINGS_AS_ERRORS=ON
	cmake --build build-asan -j $(JOBS)

run: build
	./build/mesurane/mesurane

test: build build-asan
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan
