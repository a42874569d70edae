#!/usr/bin/python3
"""Writes the small ONNX models of the model runner's tests and benchmark.

    make_test_models.py OUTDIR           the test models
    make_test_models.py --bench OUTDIR   the benchmark's model of about 2 MB

Run at build time by Debian's python3 with python3-onnx and python3-numpy.
"""
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OPSET = [helper.make_operatorsetid("", 13)]


def vector(name, elem=TensorProto.FLOAT, dim="n"):
    return helper.make_tensor_value_info(name, elem, [dim])


def model(nodes, inputs, outputs, initializers=(), metadata=None):
    graph = helper.make_graph(nodes, "velmo_test", inputs, outputs, initializer=list(initializers))
    m = helper.make_model(graph, opset_imports=OPSET, producer_name="velmo-tests")
    # Runtimes older than the onnx package read at most IR version 8.
    m.ir_version = 8
    if metadata:
        helper.set_model_props(m, metadata)
    onnx.checker.check_model(m)
    return m


def add_model(metadata=None):
    return model([helper.make_node("Add", ["a", "b"], ["sum"])],
                 [vector("a"), vector("b")], [vector("sum")], metadata=metadata)


def test_models():
    yield "add.onnx", add_model()
    # A non-ASCII value: the runner decodes what the runtime returns as UTF-8.
    yield "metadata.onnx", add_model({"a": "alpha \u03b1"})
    # Protobuf writes the graph before the metadata, so the padding lies beyond the scrambled head.
    yield "padded.onnx", add_model({"padding": "p" * 20000})
    yield "int64_input.onnx", model(
        [helper.make_node("Cast", ["y"], ["y_float"], to=TensorProto.FLOAT),
         helper.make_node("Add", ["x", "y_float"], ["sum"])],
        [vector("x"), vector("y", TensorProto.INT64)], [vector("sum")])
    yield "int64_output.onnx", model(
        [helper.make_node("Cast", ["x"], ["as_int"], to=TensorProto.INT64),
         helper.make_node("Identity", ["x"], ["same"])],
        [vector("x")], [vector("as_int", TensorProto.INT64), vector("same")])
    # First output: an empty slice of x (shape [0]); second: x + x.
    zero = numpy_helper.from_array(np.array([0], dtype=np.int64), "zero")
    yield "zero_dim_output.onnx", model(
        [helper.make_node("Slice", ["x", "zero", "zero"], ["empty"]),
         helper.make_node("Add", ["x", "x"], ["twice"])],
        [vector("x")], [vector("empty", dim="m"), vector("twice")], initializers=[zero])


def bench_model():
    # y = x W + c with W 512 x 1024 floats: 2 MiB of weights.
    rng = np.random.default_rng(7)
    w = numpy_helper.from_array(rng.standard_normal((512, 1024)).astype(np.float32), "w")
    c = numpy_helper.from_array(rng.standard_normal(1024).astype(np.float32), "c")
    return model(
        [helper.make_node("MatMul", ["x", "w"], ["xw"]), helper.make_node("Add", ["xw", "c"], ["y"])],
        [helper.make_tensor_value_info("x", TensorProto.FLOAT, ["batch", 512])],
        [helper.make_tensor_value_info("y", TensorProto.FLOAT, ["batch", 1024])], initializers=[w, c])


def write(path, m):
    tmp = path + ".part"
    with open(tmp, "wb") as f:
        f.write(m.SerializeToString())
    os.replace(tmp, path)


def main(argv):
    if len(argv) == 3 and argv[1] == "--bench":
        os.makedirs(argv[2], exist_ok=True)
        write(os.path.join(argv[2], "bench_matmul.onnx"), bench_model())
        return 0
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, m in test_models():
        write(os.path.join(argv[1], name), m)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
