# Entry points for a fresh Debian machine: `make run` and `make test`.
.PHONY: deps build run test asan bench format

deps:
	./scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

# Starts the program from the build tree; until the desktop program exists it runs the
# command-line front end on a sample loan.
run: build
	./build/dev/bin/ravelle-cli apr --amount-financed 10000 --payments 12 --payment 888.49 --first-period-days 45

test: build
	ctest --preset dev
	$(MAKE) asan

# Sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) of the tests that need no window.
asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

bench: deps
	cmake --preset release
	cmake --build --preset release --target ravelle-bench
	./build/release/bin/ravelle-bench

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i
