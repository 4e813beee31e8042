void main() { fragColor = vColor; }
