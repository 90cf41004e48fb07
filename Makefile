# Two entry points: `make run` starts Mesurane, `make test` builds and runs every test.
# Both install what is missing first (Debian packages, through scripts/install-deps.sh).
JOBS ?= $(shell nproc)

.PHONY: deps style build build-asan run test clean

deps:
	bash scripts/install-deps.sh

# Every tracked C++ source and header (every one under the tree outside a git checkout) must be as
# clang-format 14 leaves it (the top .clang-format); names each file off it with its first line off.
CXX_FILES := '*.cpp' '*.cc' '*.h' '*.hpp'
style: deps
	files=$$(git ls-files $(CXX_FILES) 2>/dev/null || \
	  find . -path './build*' -prune -o -type f \( $(patsubst %,-name % -o,$(CXX_FILES)) -false \) -print) && \
	  [ -n "$$files" ] && clang-format-14 --dry-run --Werror --ferror-limit=1 $$files

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWARNINGS_AS_ERRORS=ON
	cmake --build build -j $(JOBS)

build-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DWITH_BENCH=OFF -DWARNINGS_AS_ERRORS=ON
	cmake --build build-asan -j $(JOBS)

run: build
	./build/mesurane/mesurane

test: style build build-asan
	cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-asan
